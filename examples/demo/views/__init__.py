"""One module per view of the demo; each has view(state) -> the View control map."""

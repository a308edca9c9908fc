// Helpers shared by the files that build and edit the control tree: turning
// wire values into tree values. Internal to tundel/models.
#pragma once

#include "tundel/models/control.h"

namespace tundel::detail {

// A wire value as the tree stores it: every map holding "_c" becomes a
// control built with `owner` as parent (and stored in the session's index);
// plain maps and lists are rebuilt only where something inside changed.
Value transformValue(const Value& value, ControlSession& session, const ControlRef& owner);

// "<type>(<id>)", the form diagnostics use for a control.
std::string controlLabel(const Control& control);

}  // namespace tundel::detail

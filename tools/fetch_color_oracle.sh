#!/usr/bin/env bash
# Fetches the material colour utilities from the npm registry into
# third_party/material-color-utilities/ (not committed). The tests run them
# through node as an independent check of the schemes our own code computes;
# nothing in the client uses them. Does nothing when they are present.
set -euo pipefail
cd "$(dirname "$0")/.."
DEST=third_party/material-color-utilities
PACKAGE=@material/material-color-utilities@0.4.0
STAMP="$DEST/.fetched-$(echo "$PACKAGE" | md5sum | cut -c1-12)"
[ -f "$STAMP" ] && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "$PACKAGE" >/dev/null)
rm -rf "$DEST"
mkdir -p "$DEST"
tar -xzf "$work"/material-material-color-utilities-*.tgz -C "$DEST" --strip-components=1 package/
touch "$STAMP"
echo "colour oracle: fetched into $DEST"

#!/usr/bin/env bash
# Fetches the icon fonts from the npm registry into third_party/fonts/ (not
# committed; their name lists are, in tools/icon_names). Does nothing when they are present.
set -euo pipefail
cd "$(dirname "$0")/.."
DEST=third_party/fonts
MATERIAL=@material-design-icons/font@0.12.0
IOS=framework7-icons@5.0.5
STAMP="$DEST/.fetched-$(echo "$MATERIAL $IOS" | md5sum | cut -c1-12)"
[ -f "$STAMP" ] && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "$MATERIAL" "$IOS" >/dev/null)
mkdir -p "$DEST/material" "$DEST/ios"
tar -xzf "$work"/material-design-icons-font-*.tgz -C "$work" package/
cp "$work"/package/material-icons*.woff2 "$work"/package/LICENSE "$DEST/material/"
rm -rf "$work/package"
tar -xzf "$work"/framework7-icons-*.tgz -C "$work" package/fonts package/LICENSE
cp "$work"/package/fonts/Framework7Icons-Regular.ttf "$work"/package/LICENSE "$DEST/ios/"
touch "$STAMP"
echo "fonts: fetched into $DEST"

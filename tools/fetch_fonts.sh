#!/usr/bin/env bash
# Fetches the icon fonts and their name lists from the npm registry into
# third_party/fonts/ (not committed). Does nothing when they are present.
set -euo pipefail
cd "$(dirname "$0")/.."
DEST=third_party/fonts
MATERIAL=@material-design-icons/font@0.14.15
IOS=framework7-icons@5.0.5
STAMP="$DEST/.fetched-$(echo "$MATERIAL $IOS" | md5sum | cut -c1-12)"
[ -f "$STAMP" ] && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "$MATERIAL" "$IOS" >/dev/null)
mkdir -p "$DEST/material" "$DEST/ios"
tar -xzf "$work"/material-design-icons-font-*.tgz -C "$work" package/
cp "$work"/package/material-icons*.woff2 "$work"/package/index.d.ts "$work"/package/LICENSE "$DEST/material/"
rm -rf "$work/package"
tar -xzf "$work"/framework7-icons-*.tgz -C "$work" package/fonts package/svg package/LICENSE
cp "$work"/package/fonts/Framework7Icons-Regular.ttf "$work"/package/LICENSE "$DEST/ios/"
# The font's ligature names are the names of its glyph drawings.
(cd "$work/package/svg" && ls -1 *.svg | sed 's/\.svg$//' | LC_ALL=C sort) > "$DEST/ios/names.txt"
touch "$STAMP"
echo "fonts: fetched into $DEST"

#!/usr/bin/env python3
"""Reads the ligature names of the icon fonts, the names the fonts draw.

The icon tables are generated from the name lists this writes into
tools/icon_names/ (committed, so that a build needs no font tools); each
style's list comes from that style's own font, because the styles' fonts do
not hold the same names.

usage: icon_ligatures.py write FONTS_DIR   rewrite the lists from the fonts
       icon_ligatures.py check FONTS_DIR   exit 1 when a list and its font differ
"""
import os
import sys

from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
LISTS = os.path.join(HERE, "icon_names")

# list file -> font file under FONTS_DIR
FONTS = {
    "material.txt": "material/material-icons.woff2",
    "material_outlined.txt": "material/material-icons-outlined.woff2",
    "material_round.txt": "material/material-icons-round.woff2",
    "material_sharp.txt": "material/material-icons-sharp.woff2",
    "ios.txt": "ios/Framework7Icons-Regular.ttf",
}


def ligature_names(font_path):
    """Every character sequence the font's ligature substitutions replace."""
    font = TTFont(font_path)
    char_of = {glyph: chr(code) for code, glyph in font.getBestCmap().items()}
    names = set()
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for table in lookup.SubTable:
            if table.LookupType == 7:  # extension: the real table is inside
                table = table.ExtSubTable
            if table.LookupType != 4:
                continue
            for first, ligatures in table.ligatures.items():
                for ligature in ligatures:
                    glyphs = [first] + ligature.Component
                    if all(g in char_of for g in glyphs):
                        names.add("".join(char_of[g] for g in glyphs))
    return sorted(names)


def main(argv):
    if len(argv) != 3 or argv[1] not in ("write", "check"):
        sys.exit(__doc__)
    differ = False
    for list_name, font_name in FONTS.items():
        names = ligature_names(os.path.join(argv[2], font_name))
        path = os.path.join(LISTS, list_name)
        text = "".join(name + "\n" for name in names)
        if argv[1] == "write":
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            continue
        with open(path, encoding="utf-8") as f:
            listed = f.read()
        if listed != text:
            missing = set(names) - set(listed.split())
            extra = set(listed.split()) - set(names)
            print("%s differs from %s: %d names missing, %d not in the font (%s)"
                  % (list_name, font_name, len(missing), len(extra), sorted(missing | extra)[:5]))
            differ = True
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

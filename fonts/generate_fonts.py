"""Generates the twelve Tarnwick Codabar fonts: size letters a to f, each with bars only
and human-readable (HR, the characters printed under the bars).

usage: generate_fonts.py VERSION TEXT_FONT LICENCE OUT_DIR
VERSION is the program's version (major.minor), which the fonts carry as their revision;
TEXT_FONT is the TrueType face the HR text outlines come from, LICENCE its licence, which
is copied beside the fonts.
"""

import os
import shutil
import sys
from dataclasses import dataclass

import layout
from codabar_patterns import CHARACTERS
from font_file import write_font
from outlines import TextOutlines, character_glyph, empty_glyph

LICENCE_FILE = "LICENSE-DejaVu.txt"
OWN_NOTICE = "Bar code outlines made by the Barwick Utility project."
TEXT_NOTICE = (" Text outlines: Copyright (c) 2003 by Bitstream, Inc. All Rights Reserved."
               " Bitstream Vera is a trademark of Bitstream, Inc."
               " DejaVu changes are in public domain.")


@dataclass(frozen=True)
class FontSpec:
    letter: str
    human_readable: bool

    @property
    def family(self):
        return f"Tarnwick {self.letter}" + (" HR" if self.human_readable else "")

    @property
    def file_name(self):
        return self.family.lower().replace(" ", "-") + ".ttf"


def font_specs():
    return [FontSpec(letter, hr) for letter in layout.MODULE_WIDTHS for hr in (False, True)]


def vertical_layout_of(spec, text):
    extent = text.extent(CHARACTERS) if spec.human_readable else None
    return layout.vertical_layout(spec.letter, extent)


def glyphs_of(spec, text):
    module = layout.MODULE_WIDTHS[spec.letter]
    vertical = vertical_layout_of(spec, text)
    glyphs = {" ": (empty_glyph(), layout.SPACE_MODULES * module)}
    for char in CHARACTERS:
        glyphs[char] = character_glyph(char, module, vertical, text)
    return glyphs


def names_of(spec, licence_text, version):
    names = {
        "copyright": OWN_NOTICE + (TEXT_NOTICE if spec.human_readable else ""),
        "familyName": spec.family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"Barwick: {spec.family}: {version:.3f}",
        "fullName": spec.family,
        "version": f"Version {version:.3f}",
        "psName": spec.family.replace(" ", "-", 1).replace(" ", ""),
    }
    if spec.human_readable:
        names["licenseDescription"] = licence_text
    return names


def main(version, text_font, licence, out_dir):
    version = float(version)
    os.makedirs(out_dir, exist_ok=True)
    text = TextOutlines(text_font)
    with open(licence, encoding="utf-8") as file:
        licence_text = file.read()
    for spec in font_specs():
        write_font(os.path.join(out_dir, spec.file_name), names_of(spec, licence_text, version),
                   glyphs_of(spec, text), version)
    shutil.copyfile(licence, os.path.join(out_dir, LICENCE_FILE))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])

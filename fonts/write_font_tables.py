"""Writes the fonts' bar patterns, geometry and text outlines as a C++ header, so that the
program draws vector bar codes from the very tables the fonts are built from.

usage: write_font_tables.py TEXT_FONT OUT_HEADER
TEXT_FONT is the TrueType face the human-readable text outlines come from.
"""

import os
import sys

from fontTools.pens.basePen import BasePen

import layout
from codabar_patterns import CHARACTERS, pattern_of
from generate_fonts import font_specs, vertical_layout_of
from outlines import TextOutlines, element_widths


class StepPen(BasePen):
    """Records an outline as move, line, quadratic curve and close steps; TrueType's runs
    of off-curve points come out as single quadratic curves."""

    def __init__(self):
        super().__init__(glyphSet=None)
        self.steps = []

    def _moveTo(self, point):
        self.steps.append(("M", point, (0, 0)))

    def _lineTo(self, point):
        self.steps.append(("L", point, (0, 0)))

    def _qCurveToOne(self, control, point):
        self.steps.append(("Q", control, point))

    def _curveToOne(self, first, second, point):
        raise ValueError("TrueType outlines have no cubic curves")

    def _closePath(self):
        self.steps.append(("Z", (0, 0), (0, 0)))


def text_steps(text, char):
    pen = StepPen()
    text.draw(pen, char, 0, 0)
    return pen.steps


def vertical_row(vertical):
    baseline = 0 if vertical.text_baseline is None else vertical.text_baseline
    return f"{{{vertical.bars_bottom}, {vertical.bars_height}, {baseline}}}"


def letter_rows(text):
    rows = {}
    for spec in font_specs():
        rows.setdefault(spec.letter, {})[spec.human_readable] = vertical_layout_of(spec, text)
    lines = []
    for letter, verticals in rows.items():
        module = layout.MODULE_WIDTHS[letter]
        wide = element_widths("W", module)[0]
        lines.append(f"    {{'{letter}', {module}, {wide}, {vertical_row(verticals[False])}, "
                     f"{vertical_row(verticals[True])}}},")
    return lines


def number(value):
    return repr(float(value))


def character_rows(text):
    characters, steps = [], []
    for char in CHARACTERS:
        glyph = text_steps(text, char)
        characters.append(f"    {{'{char}', \"{pattern_of(char)}\", {len(steps)}, {len(glyph)}}},")
        for op, (x1, y1), (x2, y2) in glyph:
            steps.append(f"    {{'{op}', {number(x1)}, {number(y1)}, {number(x2)}, {number(y2)}}},")
    return characters, steps


HEADER = """\
#pragma once
// The bar code fonts' patterns, geometry and human-readable text outlines, for drawing bar
// codes without the fonts. Written by fonts/write_font_tables.py from the tables the fonts are
// built from: edit those, not this file.

namespace barwick::font_tables {{

// Font units: the text cell (ascent + descent) is one em of kUnitsPerEm units.
inline constexpr int kUnitsPerEm = {units_per_em};
inline constexpr int kAscent = {ascent};

// Heights in font units above the baseline (negative: below it).
struct Vertical {{
    int barsBottom;
    int barsHeight;
    int textBaseline;  // human-readable fonts only
}};

// Element widths in font units: a narrow element is one module.
struct Letter {{
    char letter;
    int module;
    int wide;
    Vertical standard;
    Vertical humanReadable;
}};

inline constexpr Letter kLetters[] = {{
{letters}
}};

// One step of a text outline, in font units, y up. 'M' and 'L' go to (x1, y1); 'Q' is a
// quadratic curve through the control point (x1, y1) to (x2, y2); 'Z' closes the contour.
struct Step {{
    char op;
    double x1, y1, x2, y2;
}};

// Each character's text is centred on x = 0 with its baseline at y = 0.
inline constexpr Step kTextSteps[] = {{
{steps}
}};

// The seven elements, bar first, alternating bar and space: 'n' narrow, 'W' wide. The text
// under the bars is kTextSteps[firstStep] and the stepCount steps from there.
struct Character {{
    char character;
    const char* elements;
    int firstStep;
    int stepCount;
}};

inline constexpr Character kCharacters[] = {{
{characters}
}};

}}  // namespace barwick::font_tables
"""


def main(text_font, out_header):
    text = TextOutlines(text_font)
    characters, steps = character_rows(text)
    contents = HEADER.format(
        units_per_em=layout.UNITS_PER_EM, ascent=layout.ASCENT,
        letters="\n".join(letter_rows(text)), steps="\n".join(steps),
        characters="\n".join(characters))
    os.makedirs(os.path.dirname(out_header), exist_ok=True)
    with open(out_header, "w", encoding="utf-8") as file:
        file.write(contents)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])

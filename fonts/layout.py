"""Metrics and proportions shared by the twelve fonts."""

import math
from dataclasses import dataclass

UNITS_PER_EM = 1000
# The text cell (ascent + descent) is exactly one em, so a font set at a pixel size of
# 96 gives a 96-pixel cell; three quarters above the baseline keeps a quarter a whole number.
ASCENT = 750
DESCENT = 250
CELL = ASCENT + DESCENT

# Narrow module per size letter, in font units: widest in A, stepping evenly to F.
# F at a 96-pixel cell and A at a 48-pixel cell, the smallest pictures the program exports,
# have 3.8-pixel modules; D, the standard size, at 22 points on a 96-dpi screen has
# 1.6-pixel modules, enough for a picture of the window to scan.
MODULE_WIDTHS = {"a": 80, "b": 72, "c": 64, "d": 56, "e": 48, "f": 40}
# Inside the symbology's 2.25 to 3 with margin on both sides: strict decoders reject a
# character whose wide bar is more than three times its widest narrow space, and ink
# spread and anti-aliasing widen bars at the expense of spaces.
WIDE_TO_NARROW = 2.5
# Each bar is drawn this share of a module thinner, half on either side, and the spaces
# as much wider: ink spread on paper and dark anti-aliased edges give the width back.
BAR_WIDTH_REDUCTION = 0.18
# One space gives the full ten-module quiet zone; the sample's two trailing spaces double it.
SPACE_MODULES = 10

# Ink stays this far inside the cell, so rounding the cell to whole pixels never clips it.
EDGE_MARGIN = 20
# Bars (and, in the human-readable fonts, the text under them) fill a block of this height.
BLOCK_HEIGHT = 700
# Human-readable text: its em size, and the white band between it and the bars.
TEXT_EM = 200
TEXT_GAP = 60


def bar_inset(module):
    """How far each bar edge lies inside its module boundary, in whole font units."""
    return round(module * BAR_WIDTH_REDUCTION / 2)


@dataclass(frozen=True)
class VerticalLayout:
    bars_bottom: int
    bars_height: int
    text_baseline: int | None  # None: no text under the bars


def block_bottom(letter):
    """Letter A pictures are lifted by a quarter of the cell on export, so in A the block
    keeps clear of the top quarter; the other letters centre it in the cell."""
    if letter == "a":
        return ASCENT - CELL // 4 - EDGE_MARGIN - BLOCK_HEIGHT
    return (ASCENT - DESCENT - BLOCK_HEIGHT) // 2


def vertical_layout(letter, text_extent=None):
    """text_extent is (lowest, highest) of the text outlines about their baseline, in font
    units, for a human-readable font; None for bars only."""
    bottom = block_bottom(letter)
    if text_extent is None:
        return VerticalLayout(bottom, BLOCK_HEIGHT, None)
    lowest, highest = (math.floor(text_extent[0]), math.ceil(text_extent[1]))
    bars_bottom = bottom + highest - lowest + TEXT_GAP
    return VerticalLayout(bars_bottom, bottom + BLOCK_HEIGHT - bars_bottom, bottom - lowest)

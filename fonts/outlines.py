"""Glyph outlines: the bars of a Codabar pattern and, under them, borrowed text."""

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

import layout
from codabar_patterns import pattern_of


def element_widths(pattern, module):
    wide = module * layout.WIDE_TO_NARROW
    assert wide == int(wide), "module widths keep wide elements in whole font units"
    return [int(wide) if e == "W" else module for e in pattern]


def draw_rectangle(pen, left, bottom, right, top):
    # Clockwise, the direction TrueType expects of an outer contour.
    pen.moveTo((left, bottom))
    pen.lineTo((left, top))
    pen.lineTo((right, top))
    pen.lineTo((right, bottom))
    pen.closePath()


def draw_bars(pen, pattern, module, bottom, height):
    """Draws the bars of the elements laid out from x = 0, each inset from its element's
    edges, and returns the width of bars and spaces together."""
    x = 0
    inset = layout.bar_inset(module)
    for index, width in enumerate(element_widths(pattern, module)):
        if index % 2 == 0:
            draw_rectangle(pen, x + inset, bottom, x + width - inset, bottom + height)
        x += width
    return x


class TextOutlines:
    """Character outlines taken from a TrueType face and scaled to the text size."""

    def __init__(self, path):
        self._font = TTFont(path)
        self._glyphs = self._font.getGlyphSet()
        self._cmap = self._font.getBestCmap()
        self._scale = layout.TEXT_EM / self._font["head"].unitsPerEm

    def extent(self, chars):
        """(lowest, highest) of the characters' outlines about the baseline."""
        bounds = [self._bounds(char) for char in chars]
        return (min(b[1] for b in bounds), max(b[3] for b in bounds))

    def draw(self, pen, char, centre_x, baseline):
        name = self._cmap[ord(char)]
        left = centre_x - self._font["hmtx"][name][0] * self._scale / 2
        recording = DecomposingRecordingPen(self._glyphs)
        self._glyphs[name].draw(recording)
        recording.replay(TransformPen(pen, (self._scale, 0, 0, self._scale, left, baseline)))

    def _bounds(self, char):
        pen = BoundsPen(self._glyphs)
        self._glyphs[self._cmap[ord(char)]].draw(pen)
        return [value * self._scale for value in pen.bounds]


def character_glyph(char, module, vertical, text):
    """The glyph of one bar code character and its advance: the bars, then one narrow
    space as the gap before the next character; text (or None) goes under the bars."""
    pen = TTGlyphPen(None)
    width = draw_bars(pen, pattern_of(char), module, vertical.bars_bottom, vertical.bars_height)
    if vertical.text_baseline is not None:
        text.draw(pen, char, width / 2, vertical.text_baseline)
    return pen.glyph(), width + module


def empty_glyph():
    return TTGlyphPen(None).glyph()

"""Checks the generated fonts with fontTools: they load and compile again, their tables
agree, and every glyph is a well-formed Codabar character.

usage: check_fonts.py FONT_DIR
"""

import io
import os
import sys
import unittest

from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont

LETTERS = "abcdef"
# The chosen narrow module of each size letter in font units, and the wide-to-narrow ratio.
MODULES = {"a": 80, "b": 72, "c": 64, "d": 56, "e": 48, "f": 40}
WIDE_TO_NARROW = 2.5
# Bars are drawn thinner than their elements by about this share of a module, spaces as
# much wider; whole font units round it.
BAR_REDUCTION = 0.18
CHARACTERS = "0123456789-$:/.+ABCDabcd"
# Characters with three wide elements; the others have two.
THREE_WIDE = ":/.+ABCDabcd"
USE_TYPO_METRICS = 1 << 7
FONT_DIR = ""


def family(letter, human_readable):
    return f"Tarnwick {letter}" + (" HR" if human_readable else "")


def load(letter, human_readable):
    suffix = "-hr" if human_readable else ""
    return TTFont(os.path.join(FONT_DIR, f"tarnwick-{letter}{suffix}.ttf"))


def all_fonts():
    for letter in LETTERS:
        for human_readable in (False, True):
            yield letter, human_readable, load(letter, human_readable)


def contours(font, char):
    """Each contour of a character's glyph as its list of points."""
    pen = RecordingPen()
    font.getGlyphSet()[font.getBestCmap()[ord(char)]].draw(pen)
    result, points = [], []
    for operator, args in pen.value:
        if operator == "closePath":
            result.append(points)
            points = []
        else:
            points.extend(args)
    return result


def rectangle(points):
    xs, ys = {x for x, _ in points}, {y for _, y in points}
    if len(points) != 4 or len(xs) != 2 or len(ys) != 2:
        return None
    return (min(xs), min(ys), max(xs), max(ys))


def bars(font, char):
    """The bar rectangles of a glyph, left to right: the tallest rectangles in it (the text
    under the bars of a human-readable font may hold short rectangles too, like "-")."""
    rectangles = [r for r in map(rectangle, contours(font, char)) if r]
    height = max(r[3] - r[1] for r in rectangles)
    return sorted(r for r in rectangles if r[3] - r[1] == height)


def elements(bar_list):
    """Widths of bar, space, bar, ... from the first bar's left edge to the last's right."""
    widths = []
    for index, (left, _, right, _) in enumerate(bar_list):
        if index:
            widths.append(left - bar_list[index - 1][2])
        widths.append(right - left)
    return widths


def bar_and_space(font):
    """The narrow bar and the narrow space of a font, as drawn."""
    widths = elements(bars(font, "0"))
    return min(widths[0::2]), min(widths[1::2])


def module_of(font):
    return sum(bar_and_space(font)) / 2


def inset_of(font):
    """How far each bar edge lies inside its element."""
    bar, space = bar_and_space(font)
    return (space - bar) / 4


def nominal(widths, inset):
    """Element widths with the bars' reduction given back."""
    return [w + 2 * inset if i % 2 == 0 else w - 2 * inset for i, w in enumerate(widths)]


class FontTablesTest(unittest.TestCase):
    def test_the_twelve_families_are_named_exactly(self):
        for letter, human_readable, font in all_fonts():
            with self.subTest(family(letter, human_readable)):
                self.assertEqual(font["name"].getDebugName(1), family(letter, human_readable))
                self.assertEqual(font["name"].getDebugName(2), "Regular")
                self.assertNotIn("DejaVu", font["name"].getDebugName(6))

    def test_fonts_compile_again_and_map_every_character_to_an_outline(self):
        for letter, human_readable, font in all_fonts():
            with self.subTest(family(letter, human_readable)):
                buffer = io.BytesIO()
                font.save(buffer)
                reloaded = TTFont(buffer)
                cmap = reloaded.getBestCmap()
                self.assertEqual(set(cmap), set(map(ord, CHARACTERS + " ")))
                glyph_order = set(reloaded.getGlyphOrder())
                for char in CHARACTERS:
                    self.assertIn(cmap[ord(char)], glyph_order)
                    self.assertGreater(reloaded["glyf"][cmap[ord(char)]].numberOfContours, 0)
                self.assertEqual(reloaded["glyf"][cmap[ord(" ")]].numberOfContours, 0)
                self.assertNotIn("GSUB", reloaded)

    def test_vertical_metrics_agree_and_the_cell_holds_every_glyph(self):
        for letter, human_readable, font in all_fonts():
            with self.subTest(family(letter, human_readable)):
                hhea, os2, head = font["hhea"], font["OS/2"], font["head"]
                self.assertEqual(hhea.ascent, os2.sTypoAscender)
                self.assertEqual(hhea.ascent, os2.usWinAscent)
                self.assertEqual(hhea.descent, os2.sTypoDescender)
                self.assertEqual(-hhea.descent, os2.usWinDescent)
                self.assertEqual(hhea.lineGap, 0)
                self.assertEqual(os2.sTypoLineGap, 0)
                self.assertTrue(os2.fsSelection & USE_TYPO_METRICS)
                self.assertEqual(hhea.ascent - hhea.descent, head.unitsPerEm)
                self.assertLessEqual(head.yMax, hhea.ascent)
                self.assertGreaterEqual(head.yMin, hhea.descent)

    def test_letter_a_fonts_leave_the_top_quarter_of_the_cell_empty(self):
        for human_readable in (False, True):
            font = load("a", human_readable)
            quarter = (font["hhea"].ascent - font["hhea"].descent) // 4
            self.assertLessEqual(font["head"].yMax, font["hhea"].ascent - quarter)


class GlyphGeometryTest(unittest.TestCase):
    def test_modules_and_bar_reduction_are_the_chosen_ones(self):
        for letter, human_readable, font in all_fonts():
            with self.subTest(family(letter, human_readable)):
                self.assertEqual(module_of(font), MODULES[letter])
                self.assertAlmostEqual(2 * inset_of(font) / MODULES[letter], BAR_REDUCTION,
                                       delta=0.025)

    def test_every_character_is_four_bars_of_narrow_and_wide_elements(self):
        for letter, human_readable, font in all_fonts():
            module, inset = module_of(font), inset_of(font)
            for char in CHARACTERS:
                with self.subTest(family(letter, human_readable), char=char):
                    bar_list = bars(font, char)
                    self.assertEqual(len(bar_list), 4)
                    self.assertEqual(bar_list[0][0], inset)
                    widths = nominal(elements(bar_list), inset)
                    wide = [w for w in widths if w != module]
                    self.assertEqual(len(wide), 3 if char in THREE_WIDE else 2)
                    self.assertEqual(set(wide), {module * WIDE_TO_NARROW})
                    advance = font["hmtx"][font.getBestCmap()[ord(char)]][0]
                    self.assertEqual(advance, sum(widths) + module, "one narrow gap after")

    def test_lower_case_start_stop_letters_draw_the_upper_case_bars(self):
        for letter, human_readable, font in all_fonts():
            for lower in "abcd":
                with self.subTest(family(letter, human_readable), char=lower):
                    self.assertEqual(bars(font, lower), bars(font, lower.upper()))

    def test_two_spaces_give_at_least_the_ten_module_quiet_zone(self):
        for letter, human_readable, font in all_fonts():
            with self.subTest(family(letter, human_readable)):
                space = font["hmtx"][font.getBestCmap()[ord(" ")]][0]
                self.assertGreaterEqual(2 * space, 10 * module_of(font))

    def test_size_letters_differ_only_in_module_width_stepping_evenly_from_a(self):
        for human_readable in (False, True):
            fonts = [load(letter, human_readable) for letter in LETTERS]
            modules = [module_of(font) for font in fonts]
            steps = {a - b for a, b in zip(modules, modules[1:])}
            self.assertEqual(len(steps), 1, modules)
            self.assertGreater(steps.pop(), 0, "A widest, F narrowest")
            heights = {bars(font, "0")[0][3] - bars(font, "0")[0][1] for font in fonts}
            self.assertEqual(len(heights), 1, heights)

    def test_human_readable_text_lies_under_the_bars_with_a_gap(self):
        for letter in LETTERS:
            font = load(letter, True)
            for char in CHARACTERS:
                with self.subTest(family(letter, True), char=char):
                    bar_list = bars(font, char)
                    text = [c for c in contours(font, char) if rectangle(c) not in bar_list]
                    self.assertTrue(text, "no text under the bars")
                    text_top = max(y for contour in text for _, y in contour)
                    self.assertLess(text_top, bar_list[0][1])
                    self.assertGreaterEqual(min(x for c in text for x, _ in c), 0)
                    self.assertLessEqual(max(x for c in text for x, _ in c), bar_list[-1][2])


if __name__ == "__main__":
    FONT_DIR = sys.argv.pop(1)
    unittest.main(verbosity=1)

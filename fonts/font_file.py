"""Writes one TrueType font file from its glyphs, names and the shared metrics."""

from fontTools.agl import UV2AGL
from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString

import layout

# A fixed date keeps the files identical from build to build, so installing them again
# finds nothing changed.
TIMESTAMP = timestampFromString("Mon Jan  1 00:00:00 2024")
USE_TYPO_METRICS = 1 << 7
REGULAR = 1 << 6


def glyph_name(char):
    return "space" if char == " " else UV2AGL[ord(char)]


def write_font(path, names, glyphs, version):
    """glyphs maps each character to (glyph, advance); .notdef is added empty. version is the
    font revision, a number."""
    notdef = glyphs[" "]
    order = [".notdef"] + [glyph_name(c) for c in glyphs]
    outlines = {".notdef": notdef[0]} | {glyph_name(c): g for c, (g, _) in glyphs.items()}
    advances = {".notdef": notdef[1]} | {glyph_name(c): a for c, (_, a) in glyphs.items()}

    builder = FontBuilder(layout.UNITS_PER_EM, isTTF=True)
    builder.updateHead(fontRevision=version, created=TIMESTAMP, modified=TIMESTAMP)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap({ord(c): glyph_name(c) for c in glyphs})
    builder.setupGlyf(outlines)
    glyf = builder.font["glyf"]
    builder.setupHorizontalMetrics(
        {name: (advances[name], getattr(glyf[name], "xMin", 0)) for name in order})
    builder.setupHorizontalHeader(ascent=layout.ASCENT, descent=-layout.DESCENT, lineGap=0)
    builder.setupNameTable(names, mac=False)
    builder.setupOS2(
        version=4, achVendID="BRWK", fsType=0, fsSelection=REGULAR | USE_TYPO_METRICS,
        sTypoAscender=layout.ASCENT, sTypoDescender=-layout.DESCENT, sTypoLineGap=0,
        usWinAscent=layout.ASCENT, usWinDescent=layout.DESCENT,
        ulCodePageRange1=1, usFirstCharIndex=min(map(ord, glyphs)),
        usLastCharIndex=max(map(ord, glyphs)))
    builder.setupPost(underlinePosition=-layout.DESCENT // 2, underlineThickness=50)
    builder.save(path)

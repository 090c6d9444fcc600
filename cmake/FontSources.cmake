# What the bar code fonts are generated from, shared by the fonts and by the tables the
# program draws vector bar codes from.

# Debian's interpreter, which has python3-fonttools, whatever python3 comes first on PATH.
set(BARWICK_PYTHON /usr/bin/python3 CACHE FILEPATH "Python interpreter with fontTools")
# The face the human-readable text outlines are borrowed from.
find_file(BARWICK_TEXT_FONT DejaVuSansMono.ttf
    PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH REQUIRED)
set(BARWICK_FONT_SOURCE_DIR ${CMAKE_SOURCE_DIR}/fonts)
# The generator's modules: a change to any of them remakes what is built from them.
set(BARWICK_FONT_GENERATOR
    ${BARWICK_FONT_SOURCE_DIR}/codabar_patterns.py
    ${BARWICK_FONT_SOURCE_DIR}/layout.py
    ${BARWICK_FONT_SOURCE_DIR}/outlines.py
    ${BARWICK_FONT_SOURCE_DIR}/font_file.py
    ${BARWICK_FONT_SOURCE_DIR}/generate_fonts.py)

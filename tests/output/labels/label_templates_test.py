"""The label-sheet templates as LibreOffice lays them out.

A copy of every template gets two markers in each label: one at the start of a left-aligned
first line, one at the end of a right-aligned second line. LibreOffice turns the copies into
PDF, and pdftotext -bbox tells where each marker landed, so the label's left and right edges
and its middle follow from them.

Usage: label_templates_test.py template-folder
"""

import pathlib
import re
import subprocess
import sys
import tempfile

CELL_END = re.compile(r"\\cell(?![a-z])")

from label_sheets import (PADDING, STOCKS, TOLERANCE, LabelOffice, fail, label_box,
                          words_with_boxes)


def marked(rtf, stock):
    """The template with markers in its label cells; a gap cell stays empty."""
    rows = rtf.split(r"\row")
    if len(rows) != stock.rows + 1:
        fail(f"{stock.template}: {len(rows) - 1} rows, not {stock.rows}")
    out = []
    for row_index, row in enumerate(rows[:-1]):
        cells = CELL_END.split(row)
        cells, tail = cells[:-1], cells[-1]
        if len(cells) != 2 * stock.columns - 1:
            fail(f"{stock.template}: row {row_index} has {len(cells)} cells, "
                 f"not {stock.columns} labels with a gap column between each two")
        for cell_index in range(0, len(cells), 2):
            name = f"{row_index}x{cell_index // 2}"
            cells[cell_index] += (rf"\ql\fs16 L{name}\par\pard\plain\intbl\qr\sb0\sa0\fs16 "
                                  rf"E{name}")
        out.append(r"\cell".join(cells + [tail]))
    out.append(rows[-1])
    return r"\row".join(out)


def check_sheet(stock, words, page_count):
    if page_count != 1:
        fail(f"{stock.template}: {page_count} pages, not one")
    for row in range(stock.rows):
        for column in range(stock.columns):
            name = f"{row}x{column}"
            first, last = words.get("L" + name), words.get("E" + name)
            if first is None or last is None:
                fail(f"{stock.template}: label {name} shows no marker")
            left, top, right, bottom = label_box(stock, row, column)
            found = {
                "left edge": (first[0] - PADDING, left),
                "right edge": (last[2] + PADDING, right),
                "middle": ((first[1] + last[3]) / 2, (top + bottom) / 2),
            }
            for what, (seen, expected) in found.items():
                if abs(seen - expected) > TOLERANCE:
                    fail(f"{stock.template}: label {name}, {what} at {seen:.4f} in, "
                         f"not {expected:.4f} in")


def main(template_folder):
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        copies = []
        for stock in STOCKS:
            rtf = (pathlib.Path(template_folder) / stock.template).read_text(encoding="ascii")
            copy = work / stock.template
            copy.write_text(marked(rtf, stock), encoding="ascii")
            copies.append(copy)
        with LabelOffice(work) as office:
            pdfs = office.convert(copies)
        for stock, pdf in zip(STOCKS, pdfs):
            words, pages = words_with_boxes(pdf)
            check_sheet(stock, words, pages)
    print("PASS")


if __name__ == "__main__":
    main(*sys.argv[1:])

"""A bar code pasted into a label sheet prints inside its label and scans.

The copied RTF (what the program put on the clipboard) goes into the first label of the
template as a paste into the word processor would put it: its fonts join the template's
font table and its text joins the label's paragraph. LibreOffice prints the sheet to PDF;
the page is scanned with both decoders, and every inked pixel must lie inside the first label.

Usage: filled_sheet_test.py copied.rtf template.rtf data barcode-scan [--every-label picture.png]
With --every-label the bar code goes into every label and a picture of the page is kept,
which is how the README's picture of a filled sheet is made.
"""

import argparse
import pathlib
import re
import subprocess
import sys
import tempfile

from label_sheets import STOCKS, LabelOffice, fail, label_box

FONT_ENTRY = re.compile(r"\{\\f(\d+)(\\[^ ;{}]+)* ([^;{}]*);\}")
FONT_NUMBER = re.compile(r"\\f(\d+)(?![a-z])")
CELL_END = re.compile(r"\\cell(?![a-z])")
FIRST_NEW_FONT = 100
SCAN_DPI = 300


def pasted_parts(copied):
    """The copied document's font table entries and its text, fonts renumbered past the
    template's and without the paragraph reset, which would take the text out of the cell."""
    table_end = copied.index("}}", copied.index(r"{\fonttbl")) + 2
    fonts = "".join(f"{{\\f{int(n) + FIRST_NEW_FONT} {name};}}"
                    for n, _, name in FONT_ENTRY.findall(copied[:table_end]))
    body = copied[table_end:copied.rindex("}")].replace(r"\pard", "").replace(r"\plain", "")
    body = FONT_NUMBER.sub(lambda m: f"\\f{int(m[1]) + FIRST_NEW_FONT}", body)
    return fonts, "{" + body.strip() + "}"


def filled(template, copied, every_label):
    fonts, text = pasted_parts(copied)
    sheet = template.replace(r"{\fonttbl", r"{\fonttbl" + fonts, 1)
    pieces = CELL_END.split(sheet)
    # Label cells alternate with gap cells; the first cell of the sheet is its first label.
    columns = sheet.split(r"\row")[0].count(r"\cellx")
    labels = [i for i in range(len(pieces) - 1) if (i % columns) % 2 == 0]
    for index in labels if every_label else labels[:1]:
        pieces[index] += text
    return r"\cell".join(pieces)


def ink_box(pdf, work):
    """left, top, right, bottom of everything inked on the page, in inches."""
    subprocess.run(["pdftoppm", "-r", "100", "-gray", "-singlefile", str(pdf),
                    str(work / "ink")], check=True)
    data = (work / "ink.pgm").read_bytes()
    magic, width, height, maximum, pixels = data.split(maxsplit=4)
    width, height = int(width), int(height)
    dark = [i for i, value in enumerate(pixels[:width * height]) if value < 128]
    if not dark:
        fail("LibreOffice's page is blank")
    rows = [i // width for i in dark]
    columns = [i % width for i in dark]
    return min(columns) / 100, min(rows) / 100, (max(columns) + 1) / 100, (max(rows) + 1) / 100


def scans(pdf, work, scanner, data):
    """Whether both decoders read the page as data alone; what they read."""
    subprocess.run(["pdftoppm", "-r", str(SCAN_DPI), "-png", "-singlefile", str(pdf),
                    str(work / "page")], check=True)
    result = subprocess.run([scanner, str(work / "page.png"), data], capture_output=True,
                            text=True)
    return result.returncode == 0, result.stdout.strip().replace("\n", ", ")


def expect_in_first_label(pdf, stock, work, scanner, data):
    """The printed sheet scans as data alone, and all its ink lies inside the first label."""
    scanned, readings = scans(pdf, work, scanner, data)
    if not scanned:
        fail(f"the filled sheet does not scan as {data} alone: {readings}")
    left, top, right, bottom = label_box(stock, 0, 0)
    ink = ink_box(pdf, work)
    if not (left <= ink[0] and top <= ink[1] and ink[2] <= right and ink[3] <= bottom):
        fail(f"the bar code spans {ink} in, outside the first label "
             f"{(left, top, right, bottom)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("copied", type=pathlib.Path)
    parser.add_argument("template", type=pathlib.Path)
    parser.add_argument("data", help="what the bar code must scan as")
    parser.add_argument("scanner", help="barcode-scan, which reads with zbar and zxing-cpp")
    parser.add_argument("--every-label", metavar="PICTURE", type=pathlib.Path)
    args = parser.parse_args()
    copied = args.copied.read_text(encoding="ascii")
    stock = next(s for s in STOCKS if s.template == args.template.name)
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        sheet = work / args.template.name
        sheet.write_text(filled(args.template.read_text(encoding="ascii"), copied,
                                bool(args.every_label)), encoding="ascii")
        with LabelOffice(work) as office:
            (pdf,) = office.convert([sheet])
        if args.every_label:
            subprocess.run(["pdftoppm", "-r", "72", "-png", "-singlefile", str(pdf),
                            str(args.every_label.with_suffix(""))], check=True)
            return
        expect_in_first_label(pdf, stock, work, args.scanner, args.data)
    print("PASS")


if __name__ == "__main__":
    main()

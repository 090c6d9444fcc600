"""A filled sheet as RTF, as the word processor lays it out.

barwick-cli fills the 4 x 1 in stock's template from a private data folder with a sequence
that starts after two used labels and runs on to a second sheet. Headless LibreOffice turns it
into PDF: it must have one page per sheet, every code in its own label cell (pdftotext -bbox
finds its text there), and every label must scan as its code with both decoders. Writing over
a label template is refused and leaves it as it was.

Usage: sheet_rtf_test.py barwick-cli template-folder barcode-scan
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "labels"))
from label_sheets import STOCKS, TOLERANCE, LabelOffice, fail, label_box  # noqa: E402

STOCK = next(s for s in STOCKS if s.template == "lb161.rtf")
SKIP, COUNT = 2, 30
CODES = [f"A{n:04d}B" for n in range(1, COUNT + 1)]
SCAN_DPI = 300
PAGE = re.compile(r"<page .*?</page>", re.S)
WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">'
                  r"([^<]*)</word>")


def run_cli(cli, args, env):
    return subprocess.run([cli, "sheet", "--stock", "5161", "--type", "standard"] + args,
                          env=env, capture_output=True, text=True)


def pages_of_words(pdf):
    """[{word: (left, top, right, bottom) in inches}] page by page."""
    text = subprocess.run(["pdftotext", "-bbox", str(pdf), "-"], capture_output=True,
                          text=True, check=True).stdout
    return [{word: tuple(float(v) / 72 for v in box) for *box, word in WORD.findall(page)}
            for page in PAGE.findall(text)]


def where(index):
    """The page, row and column of the label that holds the index-th label of the run."""
    per_sheet = STOCK.columns * STOCK.rows
    page, on_sheet = divmod(index, per_sheet)
    return page, on_sheet // STOCK.columns, on_sheet % STOCK.columns


def check_cells(pages):
    if len(pages) != 2:
        fail(f"{len(pages)} pages, not one per sheet")
    for n, code in enumerate(CODES):
        page, row, column = where(SKIP + n)
        box = pages[page].get(code)
        if box is None:
            fail(f"{code} is not on page {page + 1}")
        left, top, right, bottom = label_box(STOCK, row, column)
        middle = ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
        expected = ((left + right) / 2, (top + bottom) / 2)
        if any(abs(seen - want) > TOLERANCE for seen, want in zip(middle, expected)):
            fail(f"{code} stands at {middle} in, not in the middle of its label {expected}")
    for page, words in enumerate(pages):
        for word, box in words.items():
            if word not in CODES:
                fail(f"page {page + 1} holds {word} at {box}")


def check_scans(pdf, work, scanner):
    for page in range(2):
        stem = work / f"page{page}"
        subprocess.run(["pdftoppm", "-r", str(SCAN_DPI), "-f", str(page + 1), "-l",
                        str(page + 1), "-png", "-singlefile", str(pdf), str(stem)], check=True)
        for n, code in enumerate(CODES):
            on_page, row, column = where(SKIP + n)
            if on_page != page:
                continue
            left, top, right, bottom = (round(v * SCAN_DPI)
                                        for v in label_box(STOCK, row, column))
            label = work / "label.png"
            subprocess.run(["convert", f"{stem}.png", "-crop",
                            f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
                            str(label)], check=True)
            result = subprocess.run([scanner, str(label), code], capture_output=True, text=True)
            if result.returncode != 0:
                fail(f"label of {code} reads {result.stdout!r}")


def main(cli, template_folder, scanner):
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        data = work / "home" / "Documents" / "Barwick"
        data.mkdir(parents=True)
        for stock in STOCKS:
            shutil.copy(pathlib.Path(template_folder) / stock.template, data)
        env = dict(os.environ, HOME=str(work / "home"), XDG_CONFIG_HOME=str(work / "config"))

        template = data / STOCK.template
        before = template.read_bytes()
        refused = run_cli(cli, ["--from", "A0001B", str(template)], env)
        if refused.returncode != 1 or "is a label template" not in refused.stderr:
            fail(f"writing over the template: {refused.returncode} {refused.stderr}")
        if template.read_bytes() != before:
            fail("the template was changed")

        sheet = work / "filled.rtf"
        made = run_cli(cli, ["--from", "A0001B", "--skip", str(SKIP), "--count", str(COUNT),
                             str(sheet)], env)
        if made.returncode != 0:
            fail(f"barwick-cli: {made.stderr}")
        with LabelOffice(work) as office:
            (pdf,) = office.convert([sheet])
        check_cells(pages_of_words(pdf))
        check_scans(pdf, work, scanner)
    print("PASS")


if __name__ == "__main__":
    main(*sys.argv[1:])

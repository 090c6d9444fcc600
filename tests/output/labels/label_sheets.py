"""What the label-sheet tests share: the stock sheets from the table the templates are made of, a
private headless LibreOffice, and the words of a PDF with their boxes in inches."""

import pathlib
import re
import shutil
import subprocess
import sys

TOLERANCE = 0.02  # inches
POINTS_PER_INCH = 72


# The stocks as the build makes the templates from them: one table for both.
_TEMPLATES = pathlib.Path(__file__).resolve().parents[3] / "output" / "labels" / "templates"
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(_TEMPLATES))
from generate_templates import PADDING, read_stocks  # noqa: E402

STOCKS = list(read_stocks(_TEMPLATES / "label_stocks.tsv"))


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def label_box(stock, row, column):
    """left, top, right, bottom of one label on the page, in inches."""
    left = stock.left + column * stock.across
    top = stock.top + row * stock.down
    return left, top, left + stock.width, top + stock.height


class LabelOffice:
    """LibreOffice with a profile of its own, removed afterwards."""

    def __init__(self, work):
        self.work = work
        self.profile = work / "office-profile"

    def __enter__(self):
        return self

    def __exit__(self, *_):
        shutil.rmtree(self.profile, ignore_errors=True)

    def convert(self, documents):
        """Converts the documents to PDF beside them; returns the PDFs' paths."""
        result = subprocess.run(
            ["soffice", "--headless", "--norestore",
             f"-env:UserInstallation={self.profile.as_uri()}",
             "--convert-to", "pdf", "--outdir", str(self.work)] + [str(d) for d in documents],
            capture_output=True, text=True, timeout=240)
        pdfs = [self.work / (d.stem + ".pdf") for d in documents]
        missing = [p.name for p in pdfs if not p.exists()]
        if result.returncode != 0 or missing:
            fail(f"LibreOffice made no {missing}: {result.stdout}{result.stderr}")
        return pdfs


WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">'
                  r'([^<]*)</word>')


def words_with_boxes(pdf):
    """{word: (xMin, yMin, xMax, yMax) in inches} and the number of pages."""
    text = subprocess.run(["pdftotext", "-bbox", str(pdf), "-"], capture_output=True,
                          text=True, check=True).stdout
    words = {}
    for *box, word in WORD.findall(text):
        words[word] = tuple(float(v) / POINTS_PER_INCH for v in box)
    return words, text.count("<page ")

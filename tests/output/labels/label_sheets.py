"""What the label-sheet tests share: the stock sheets as the label maker gives them, a
private headless LibreOffice, and the words of a PDF with their boxes in inches."""

import re
import shutil
import subprocess
import sys
from dataclasses import dataclass

TOLERANCE = 0.02  # inches
PADDING = 0.0625  # a label's content keeps this far from its edges, in inches
POINTS_PER_INCH = 72


@dataclass(frozen=True)
class Stock:
    template: str
    width: float
    height: float
    columns: int
    rows: int
    left: float
    top: float
    across: float
    down: float


STOCKS = [
    Stock("lb167.rtf", 1.75, 0.5, 4, 20, 0.28125, 0.5, 2.0625, 0.5),
    Stock("lb570.rtf", 1.75, 1.25, 4, 8, 0.5, 0.5, 1.938, 1.25),
    Stock("lb060.rtf", 2.625, 1, 3, 10, 0.15625, 0.5, 2.78125, 1),
    Stock("lb161.rtf", 4, 1, 2, 10, 0.15625, 0.5, 4.1875, 1),
    Stock("lb162.rtf", 4, 1.3333, 2, 7, 0.15625, 0.83333, 4.1875, 1.3333),
    Stock("lb197.rtf", 4, 1.5, 2, 6, 0.1875, 1.0, 4.125, 1.5),
    Stock("lb163.rtf", 4, 2, 2, 5, 0.15625, 0.5, 4.1875, 2),
    Stock("lb164.rtf", 4, 3.3333, 2, 3, 0.15625, 0.5, 4.1875, 3.3333),
]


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

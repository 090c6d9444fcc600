"""A label sheet as the word processor saved it after a paste: printed to PDF, it scans as the
data alone, and the bar code lies inside the sheet's first label.

Usage: saved_sheet_test.py sheet.rtf data barcode-scan
The sheet keeps its template's name (lb161.rtf, ...), which gives the label stock.
"""

import argparse
import pathlib
import shutil
import tempfile

from filled_sheet_test import expect_in_first_label
from label_sheets import STOCKS, LabelOffice


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("sheet", type=pathlib.Path)
    parser.add_argument("data", help="what the bar code must scan as")
    parser.add_argument("scanner", help="barcode-scan, which reads with zbar and zxing-cpp")
    args = parser.parse_args()
    stock = next(s for s in STOCKS if s.template == args.sheet.name)
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        sheet = work / args.sheet.name
        shutil.copyfile(args.sheet, sheet)
        with LabelOffice(work) as office:
            (pdf,) = office.convert([sheet])
        expect_in_first_label(pdf, stock, work, args.scanner, args.data)
    print("PASS")


if __name__ == "__main__":
    main()

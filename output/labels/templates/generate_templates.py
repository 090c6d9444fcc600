"""Writes one RTF label-sheet template per stock of label_stocks.tsv.

Each template is one US Letter page holding a table with exactly the sheet's labels: a cell
of the label's size at the label's place, an empty narrow column for the gap between two
labels of a row, rows of fixed height, and no borders. Whatever is pasted into a label cell
is centred in it and kept inside it: the cell pads its content and a fixed row never grows.

Usage: generate_templates.py label_stocks.tsv output-folder
"""

import csv
import pathlib
import sys
from dataclasses import dataclass

TWIPS_PER_INCH = 1440
PAGE_WIDTH, PAGE_HEIGHT = 8.5, 11.0
PADDING = 0.0625  # inside a label, on every side
# Below the table, room for the empty paragraph a word processor keeps after it; less and
# the sheet spills onto a second page.
ROOM_BELOW = 0.25


@dataclass(frozen=True)
class Stock:
    stock: str
    template: str
    caption: str
    width: float
    height: float
    columns: int
    rows: int
    left: float
    top: float
    across: float
    down: float


def twips(inches):
    return round(inches * TWIPS_PER_INCH)


def read_stocks(path):
    with open(path, newline="", encoding="utf-8") as table:
        lines = (line for line in table if not line.startswith("#"))
        for row in csv.DictReader(lines, delimiter="\t"):
            yield Stock(
                row["stock"], row["template"], row["caption"],
                *(float(row[key]) for key in ("width", "height")),
                *(int(row[key]) for key in ("columns", "rows")),
                *(float(row[key]) for key in ("left", "top", "across", "down")))


def cell_definitions(stock):
    """The cells of one row: labels, with the gap column after each label but the last.

    Cell edges are placed from the first label's edge in absolute twips, so rounding never
    adds up along a row."""
    label = (rf"\clvertalc\clpadl{twips(PADDING)}\clpadfl3\clpadt{twips(PADDING)}\clpadft3"
             rf"\clpadr{twips(PADDING)}\clpadfr3\clpadb{twips(PADDING)}\clpadfb3")
    gap = r"\clpadl0\clpadfl3\clpadt0\clpadft3\clpadr0\clpadfr3\clpadb0\clpadfb3"
    cells = []
    for column in range(stock.columns):
        cells.append(f"{label}\\cellx{twips(column * stock.across + stock.width)}")
        if column + 1 < stock.columns:
            cells.append(f"{gap}\\cellx{twips((column + 1) * stock.across)}")
    return cells


def table_row(stock):
    # Row heights are not rounded independently either: each row ends where the sheet's
    # label ends.
    cells = cell_definitions(stock)
    label_text = r"\pard\plain\intbl\qc\sb0\sa0\f0\fs20"
    gap_text = r"\pard\plain\intbl\sb0\sa0\f0\fs2"
    contents = [(label_text if index % 2 == 0 else gap_text) + r"\cell"
                for index in range(len(cells))]
    return cells, "".join(contents)


def rows(stock):
    cells, contents = table_row(stock)
    definitions = "".join(cells)
    for row in range(stock.rows):
        height = (twips(stock.top + (row + 1) * stock.down) - twips(stock.top + row * stock.down))
        yield (rf"\trowd\trgaph0\trleft0\trrh-{height}\trpaddl0\trpaddt0\trpaddr0\trpaddb0"
               rf"{definitions}" "\n" rf"{contents}\row" "\n")


def margins(stock):
    right = PAGE_WIDTH - stock.left - ((stock.columns - 1) * stock.across + stock.width)
    bottom = PAGE_HEIGHT - stock.top - stock.rows * stock.down - ROOM_BELOW
    if right < 0 or bottom < 0:
        raise ValueError(f"stock {stock.stock} does not fit on the page")
    return (rf"\margl{twips(stock.left)}\margr{twips(right)}"
            rf"\margt{twips(stock.top)}\margb{twips(bottom)}")


def template(stock):
    title = (f"Label stock {stock.stock}: {stock.columns * stock.rows} labels, "
             f"{stock.width:g} x {stock.height:g} in")
    return (r"{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}"
            "\n" rf"{{\info{{\title {title}}}}}"
            "\n" rf"\paperw{twips(PAGE_WIDTH)}\paperh{twips(PAGE_HEIGHT)}{margins(stock)}"
            r"\viewkind1\sectd" "\n"
            + "".join(rows(stock))
            + r"\pard\plain\sb0\sa0\f0\fs2\par}" "\n")


def main(table_path, output_folder):
    output = pathlib.Path(output_folder)
    output.mkdir(parents=True, exist_ok=True)
    for stock in read_stocks(table_path):
        (output / stock.template).write_text(template(stock), encoding="ascii", newline="\n")


if __name__ == "__main__":
    main(*sys.argv[1:])

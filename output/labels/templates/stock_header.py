"""Writes the C++ header that holds label_stocks.tsv as a constant table, for the label window
and the sheet filler.

Usage: stock_header.py label_stocks.tsv LabelStocks.h
"""

import pathlib
import sys

from generate_templates import PADDING, read_stocks


def row(stock):
    texts = ", ".join(f'"{text}"' for text in (stock.stock, stock.template, stock.caption,
                                              str(stock.columns * stock.rows)))
    figures = ", ".join(repr(value) for value in (
        stock.width, stock.height, stock.columns, stock.rows,
        stock.left, stock.top, stock.across, stock.down))
    return f"    {{{texts}, {figures}}},\n"


def header(stocks):
    return ("// Generated from label_stocks.tsv by stock_header.py at build time; edit the table.\n"
            "#pragma once\n#include <array>\n\n"
            '#include "output/labels/LabelStock.h"\n\n'
            "namespace barwick {\n\n"
            f"inline constexpr double kLabelPadding = {PADDING!r};\n\n"
            f"inline constexpr std::array<LabelStock, {len(stocks)}> kLabelStocks = {{{{\n"
            + "".join(row(stock) for stock in stocks)
            + "}};\n\n}  // namespace barwick\n")


def main(table_path, header_path):
    text = header(list(read_stocks(table_path)))
    path = pathlib.Path(header_path)
    # Left alone when unchanged, so that nothing that includes it is built again.
    if not path.exists() or path.read_text(encoding="ascii") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="ascii", newline="\n")


if __name__ == "__main__":
    main(*sys.argv[1:])

#!/usr/bin/env bash
# The built manual and help file as their readers see them: the PDF through poppler, its bar
# codes through zbar, the help file unpacked by chmlib. Each topic of the source must be in
# both.
set -euo pipefail
source_html=$BARWICK_SOURCE_DIR/resources/manual/manual.html
manual=$BARWICK_BINARY_DIR/doc/Zuzovede.pdf
help=$BARWICK_BINARY_DIR/doc/barwick.chm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

mapfile -t headings < <(sed -n 's|.*<h2>\(.*\)</h2>.*|\1|p' "$source_html")
[ ${#headings[@]} -ge 10 ] || fail "only ${#headings[@]} topics in the source"

pages=$(pdfinfo "$manual" | sed -n 's/^Pages: *//p')
[ "$pages" -ge 2 ] || fail "the manual has $pages page(s)"
# Ligatures (fi, ff) come out as one character each: read them as a search would.
pdftotext -layout "$manual" - |
    python3 -c 'import sys, unicodedata; print(unicodedata.normalize("NFKC", sys.stdin.read()))' \
        >"$work/manual.txt"

extract_chmLib "$help" "$work/help" >/dev/null
[ -f "$work/help/index.html" ] || fail "the help file has no index page"
for heading in "${headings[@]}"; do
    grep -qF "$heading" "$work/manual.txt" || fail "manual lacks \"$heading\""
    grep -lqF "<h2>$heading</h2>" "$work/help"/topic*.html || fail "help lacks \"$heading\""
    grep -qF "value=\"$heading\"" "$work/help/barwick.hhc" || fail "help contents lack \"$heading\""
done

# Every picture of the help file is there and is a picture.
for picture in $(sed -n 's/.*src="\([^"]*\)".*/\1/p' "$work/help"/*.html | sort -u); do
    pngcheck -q "$work/help/$picture" >/dev/null || fail "help picture $picture"
done

# The drawn bar codes scan as the data they show.
pdftoppm -r 150 -png "$manual" "$work/page"
scanned=$(zbarimg --raw -q "$work"/page-*.png 2>/dev/null || true)
for data in $(sed -n 's/.*src="barcode[a-z-]*:\([^"]*\)".*/\1/p' "$source_html"); do
    grep -qxF "$data" <<<"$scanned" || fail "bar code $data does not scan in the manual"
done

exit $failed

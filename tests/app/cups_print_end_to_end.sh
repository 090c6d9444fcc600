#!/usr/bin/env bash
# One sample page through a real CUPS PDF printer. Starts a private cupsd, adds a cups-pdf
# queue to it, prints through the main window's Sample command, waits for the job and reads
# the PDF written. Skips (exit 77) with the reason when cupsd or cups-pdf cannot run here.
set -euo pipefail
driver=$1  # picks the queue in the print dialog and prints
scan=$2    # barcode-scan: both decoders

. "$(dirname "$0")/private_cups.sh"
work=$cups_work
queue="BarwickSample$$"
add_pdf_queue_writing_here "$queue"

"$driver" "$queue"

job_done() { [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; }
pdf_written() { compgen -G "$work/out/*.pdf" >/dev/null; }
if ! cups_wait_for 120 job_done || ! cups_wait_for 10 pdf_written; then
    echo "FAIL: no PDF from the queue"
    lpstat -W all -o "$queue" || true
    tail -20 "$work/log/error_log" || true
    exit 1
fi
pdf=$(compgen -G "$work/out/*.pdf" | head -1)

# The printer's filters re-encode the fonts without their text, so the page is read by its
# bar codes: each of the six scans, and the ticked family (Human readable, size D) is embedded.
# The decoders report equal symbols in one picture once, so each sample's band is read alone.
page=$work/page.png
pdftoppm -r 600 -gray -singlefile -png "$pdf" "${page%.png}"

# Bands of pixel rows with ink right of the labels (1.4 inches in), gaps under 40 rows joined.
ink_bands() {
    convert "$page" -crop +840+0 +repage -resize '1x!' -threshold 99.9% -depth 8 txt:- |
        awk -F'[,:]' 'BEGIN { start = -1; end = -100 }
            NR > 1 && $0 !~ /#FFFFFF/ {
                if ($2 - end > 40) { if (start >= 0) print start, end - start + 1; start = $2 }
                end = $2 }
            END { if (start >= 0) print start, end - start + 1 }'
}
scans=0
while read -r top height; do
    convert "$page" -crop "x$((height + 20))+0+$((top - 10))" +repage "$work/band.png"
    "$scan" "$work/band.png" A1234B >/dev/null && scans=$((scans + 1))
done < <(ink_bands)

fonts=$(pdffonts "$pdf")
status=0
[ "$scans" -eq 6 ] || { echo "FAIL: $scans bar codes scan, not 6"; status=1; }
grep -Eq '^([A-Z]{6}\+)?Tarnwick-dHR[_ ].* yes ' <<<"$fonts" ||
    { echo "FAIL: the bar code font is not embedded"; echo "$fonts"; status=1; }
exit "$status"

#!/usr/bin/env bash
# One sample page through a real CUPS PDF printer. Starts a private cupsd on its own socket,
# configuration and spool under a temporary folder, adds a cups-pdf queue to it, prints
# through the main window's Sample command, waits for the job and reads the PDF written.
# Skips (exit 77) with the reason when cupsd or cups-pdf cannot run here.
set -euo pipefail
driver=$1  # picks the queue in the print dialog and prints
scan=$2    # barcode-scan: both decoders

skip() {
    echo "SKIPPED: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "cups-pdf writes only when cupsd runs as root"
command -v cupsd >/dev/null && command -v lpadmin >/dev/null || skip "CUPS is not installed"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "printer-driver-cups-pdf is not installed"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

work=$(mktemp -d /tmp/barwick-cups.XXXXXX)
chmod 755 "$work"  # the filters run as lp
queue="BarwickSample$$"
# cups-pdf reads its settings only from /etc/cups; this queue's own file sends its output here.
queue_conf=/etc/cups/cups-pdf-$queue.conf
cupsd_pid=
cleanup() {
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    rm -f "$queue_conf"
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work"/{etc,spool,cache,state,log,out}
chmod 1777 "$work/out"
cat >"$work/etc/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel warn
Browsing No
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root
CONF
cat >"$queue_conf" <<CONF
Out $work/out
AnonDirName $work/out
Log $work/log
CONF

cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$work/cups.sock

# Polls a condition every tenth of a second for up to $1 seconds.
wait_for() {
    local limit=$(($1 * 10))
    shift
    for ((i = 0; i < limit; i++)); do
        "$@" && return 0
        kill -0 "$cupsd_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
scheduler_up() { lpstat -r 2>/dev/null | grep -q "is running"; }
wait_for 20 scheduler_up || skip "the private cupsd did not start: $(tail -3 "$work/log/error_log" 2>/dev/null)"

# A failed job ends at once instead of stopping the queue with the job in it.
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" -o printer-error-policy=abort-job \
    -o pdftops-renderer-default=pdftops 2>/dev/null

"$driver" "$queue"

job_done() { [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; }
pdf_written() { compgen -G "$work/out/*.pdf" >/dev/null; }
if ! wait_for 120 job_done || ! wait_for 10 pdf_written; then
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

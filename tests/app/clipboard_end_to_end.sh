#!/usr/bin/env bash
# The real program on a private X server: type data, Make and Copy by their access keys,
# pass the clipboard warning box with Space, read the clipboard from another process while the program
# runs, close it; then LibreOffice reads the copied RTF, and the page it prints scans.
set -euo pipefail
barwick=$1
close_window=$2
barcode_scan=$3

. "$(dirname "$0")/x_session.sh"

# No tip window comes in the way.
settings="$data/$(basename "$barwick")tips.ini"
printf '[TipoftheDay]\nEnabled=0\n' >"$settings"

env -u QT_QPA_PLATFORM "$barwick" >"$work/barwick.log" 2>&1 &
app=$!
pids+=($app)
wait_for "the main window" visible_window "Make a Codabar bar code"
main=$(visible_window "Make a Codabar bar code")
wait_for "the first start's settings" grep -q '^Count=1' "$settings"

xdotool windowfocus --sync "$main"
xdotool key ctrl+a
xdotool type --delay 20 'A1234B'
xdotool key alt+m
xdotool key alt+c
wait_for "the clipboard warning box" visible_window "Clip Board Warning"
box=$(visible_window "Clip Board Warning")
# The title bar shows the caption alone, nothing appended (_NET_WM_NAME, as the desktop reads it).
for window in "$main" "$box"; do
    title=$(xdotool getwindowname "$window")
    case "$title" in "Make a Codabar bar code" | "Clip Board Warning") ;; *) fail "title bar: $title" ;; esac
done
# The box opens with the focus on OK: Space presses it.
xdotool windowfocus --sync "$box"
xdotool key space
has_rtf() { xclip -o -selection clipboard -t TARGETS | grep -qx 'text/rtf'; }
wait_for "RTF on the clipboard" has_rtf

targets=$(xclip -o -selection clipboard -t TARGETS)
for type in text/rtf text/richtext application/rtf; do
    grep -qx "$type" <<<"$targets" || fail "the clipboard offers no $type: $targets"
done
xclip -o -selection clipboard -t text/rtf >"$work/copied.rtf"
plain=$(xclip -o -selection clipboard -t UTF8_STRING; echo .)
[ "$plain" = "A1234B  ." ] || fail "plain text on the clipboard: '${plain%.}'"
grep -qF '{\f0\fnil Tarnwick d HR;}' "$work/copied.rtf" || fail "RTF font table: $(cat "$work/copied.rtf")"
grep -qF '\f0\fs44 A1234B  }' "$work/copied.rtf" || fail "RTF run: $(cat "$work/copied.rtf")"

# Closing the window runs the close sequence and ends the program.
"$close_window" "$main"
wait_for "the program to end" bash -c "! kill -0 $app"
grep -qx 'Data=A1234B' "$settings" || fail "the close sequence did not store the data: $(cat "$settings")"

# LibreOffice reads the RTF, sets the bar code in the bar code font, and its page scans.
soffice --headless --norestore -env:UserInstallation="file://$work/office" \
    --convert-to pdf --outdir "$work" "$work/copied.rtf" >"$work/office.log" 2>&1 ||
    fail "LibreOffice: $(cat "$work/office.log")"
postscript=$(fc-match -f '%{postscriptname}' 'Tarnwick d HR:style=Regular')
pdffonts "$work/copied.pdf" | grep -q "+$postscript " ||
    fail "the PDF does not use $postscript: $(pdffonts "$work/copied.pdf")"
pdftoppm -r 300 -png -singlefile "$work/copied.pdf" "$work/page"
"$barcode_scan" "$work/page.png" A1234B >"$work/scan.log" ||
    fail "the decoders read from LibreOffice's page: $(cat "$work/scan.log")"
echo "PASS"

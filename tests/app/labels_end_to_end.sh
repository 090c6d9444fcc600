#!/usr/bin/env bash
# The real program on a private X server with the data folder laid out by the install step:
# Make, Labels, pick 4.00 x 1.00 with the arrow keys, Print Labels, pass the paste
# explanation. The desktop's opener (a stand-in on PATH that records what it is given and
# where it runs) must get lb161.rtf in the data folder, started there; the bar code copied on
# the way, pasted into the sheet's first label, must print inside that label and scan with
# zbar and zxing-cpp.
set -euo pipefail
. "$(dirname "$0")/label_session.sh"

# The stand-in for the desktop's opener.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
{ pwd -P; printf '%s\n' "\$@"; } >"$work/opened.part" && mv "$work/opened.part" "$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

start_program
print_4x1_labels A1234B
wait_for "the template handed to the opener" test -f "$work/opened"

expected=$(printf '%s\n' "$(cd "$data" && pwd -P)" "file://$data/lb161.rtf")
[ "$(cat "$work/opened")" = "$expected" ] ||
    fail "the opener got (working directory, then arguments): $(cat "$work/opened")"
visible_window "Label Printing" && fail "the label window is still open"

xclip -o -selection clipboard -t text/rtf >"$work/copied.rtf" || fail "no RTF on the clipboard"
"$close_window" "$main"
wait_for "the program to end" bash -c "! kill -0 $app"
grep -qx 'LabelSize=4' "$settings" || fail "the close sequence did not store 4.00 x 1.00"

/usr/bin/python3 -B "$source_dir/tests/output/labels/filled_sheet_test.py" \
    "$work/copied.rtf" "$data/lb161.rtf" A1234B "$scan"

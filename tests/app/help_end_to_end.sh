#!/usr/bin/env bash
# The real program on a private X server, started as `make run` starts it: in the folder of
# its manual and help file, with the data folder laid out by the install step. The first start
# shows the first installed tip; Next steps on in the settings file; F1 in the data field hands
# the help file to the desktop, which opens it in its help viewer.
set -euo pipefail
barwick=$1
close_window=$2
build=$3
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

. "$here/x_session.sh"
"$source_dir/install/install-data.sh" "$build"
settings="$data/$(basename "$barwick")tips.ini"
position() { grep -qx "Position=$1" "$settings"; }
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION

(cd "$build/doc" && exec env -u QT_QPA_PLATFORM "$barwick") >"$work/barwick.log" 2>&1 &
app=$!
pids+=($app)
wait_for "the tip of the day" visible_window "Tip of the Day"
tip=$(visible_window "Tip of the Day")
wait_for "the first tip's position" position 1
xdotool windowfocus --sync "$tip"
xdotool key alt+n
wait_for "Next to store the following position" position 2
xdotool key alt+x
wait_for "the tip window to close" bash -c "! xdotool search --onlyvisible --name '^Tip of the Day\$'"

main=$(visible_window "Make a Codabar bar code")
xdotool windowfocus --sync "$main"
xdotool key F1
expect_help_viewer "$build/doc/barwick.chm"

"$close_window" "$main"
wait_for "the program to end" bash -c "! kill -0 $app"

#!/usr/bin/env bash
# The installed program as a user starts it from the menu: the launcher of a scratch install,
# a home without a data folder, a private X server. The first start finds the data folder the
# launcher laid out (the tip of the day shows instead of the missing-folder warning), and F1
# hands the installed help file to the desktop's help viewer.
set -euo pipefail
close_window=${1:?usage: installed_end_to_end.sh X-CLOSE-WINDOW}
build=${BARWICK_BINARY_DIR:?}
. "${BARWICK_SOURCE_DIR:?}/tests/app/x_session.sh"
rm -rf "$data"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
(cd / && exec env -u QT_QPA_PLATFORM "$prefix/bin/barwick") >"$work/barwick.log" 2>&1 &
app=$!
pids+=($app)
wait_for "the tip of the day" visible_window "Tip of the Day"
cmp -s "$prefix/share/barwick/lb161.rtf" "$data/lb161.rtf" || fail "the data folder lacks lb161.rtf"
wait_for "the first tip's position to be stored" grep -qx 'Position=1' "$data/barwicktips.ini"
xdotool windowfocus --sync "$(visible_window "Tip of the Day")"
xdotool key alt+x
wait_for "the tip window to close" bash -c "! xdotool search --onlyvisible --name '^Tip of the Day\$'"

main=$(visible_window "Make a Codabar bar code")
xdotool windowfocus --sync "$main"
xdotool key F1
expect_help_viewer "$prefix/share/barwick/doc/barwick.chm"

"$close_window" "$main"
wait_for "the program to end" bash -c "! kill -0 $app"
echo "installed program: all checks passed"

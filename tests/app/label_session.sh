# Sourced by the label end-to-end tests, whose arguments are the program, x_close_window, the
# build folder and barcode-scan: the private X session, the data folder as the install step
# lays it out, with settings that name the first label size and show no tip or reminder; the
# real program; and the user's road from the data to Print Labels.
barwick=$1
close_window=$2
build=$3
scan=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
. "$here/x_session.sh"

settings="$data/$(basename "$barwick")tips.ini"
printf '[TipoftheDay]\nEnabled=0\n[Settings]\nCount=2\nInstDt=%d\nLabelSize=1\n' \
    "$((10#$(date +%y%m)))" >"$settings"
"$source_dir/install/install-data.sh" "$build"
# The desktop's opener works as it does without a desktop session.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION

# Starts the program from the root folder; sets app and main (its main window).
start_program() {
    (cd / && exec env -u QT_QPA_PLATFORM "$barwick") >"$work/barwick.log" 2>&1 &
    app=$!
    pids+=($app)
    wait_for "the main window" visible_window "Make a Codabar bar code"
    main=$(visible_window "Make a Codabar bar code")
}

# Types the data, Make, Labels, picks 4.00 x 1.00 with the arrow keys (three sizes down from
# 1.75 x 0.50), Print Labels, and passes the paste explanation.
print_4x1_labels() {
    xdotool windowfocus --sync "$main"
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key alt+m
    xdotool key alt+l
    wait_for "the label window" visible_window "Label Printing"
    xdotool windowfocus --sync "$(visible_window "Label Printing")"
    xdotool key --delay 50 Down Down Down alt+p
    wait_for "the paste explanation" visible_window "Warning"
    xdotool windowfocus --sync "$(visible_window "Warning")"
    xdotool key Return
}

#!/usr/bin/env bash
# The real program under a real window manager (openbox) on a private X server: started with
# Left=300 and Top=300 in the settings file and closed again, four times. Every start must show
# the window's outer frame at the stored corner, as X reports it, and every close must store
# that corner unchanged, so that the window never creeps across the screen.
set -euo pipefail
barwick=$1
close_window=$2
here=$(cd "$(dirname "$0")" && pwd)

. "$here/x_session.sh"
with_window_manager

settings="$data/$(basename "$barwick")tips.ini"
printf '[TipoftheDay]\nEnabled=0\n[Settings]\nCount=2\nInstDt=%d\nLeft=300\nTop=300\n' \
    "$((10#$(date +%y%m)))" >"$settings"
stored() { sed -n "s/^$1=//p" "$settings"; }

# The top-left corner of the window's outer frame as the window manager placed it: the inner
# area's position on the screen less the frame's left and top extents.
frame_corner() {
    local x y extents left top _
    x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p')
    [ -n "$x" ] && [ -n "$y" ] && [ -n "$extents" ] || return 1
    IFS=', ' read -r left _ top _ <<<"$extents"
    echo "$((x - left)),$((y - top))"
}

for run in 1 2 3 4; do
    (cd / && exec env -u QT_QPA_PLATFORM "$barwick") >"$work/barwick.log" 2>&1 &
    app=$!
    pids+=($app)
    wait_for "the main window (start $run)" visible_window "Make a Codabar bar code"
    main=$(visible_window "Make a Codabar bar code")
    # The start-up sequence has run once the count is written; the move follows it at once.
    wait_for "the start-up sequence (start $run)" grep -qx "Count=$((run + 2))" "$settings"
    # The manager may still be framing the window: give it the same 30 seconds as wait_for.
    for _ in $(seq 300); do
        corner=$(frame_corner "$main" || true)
        [ "$corner" = 300,300 ] && break
        sleep 0.1
    done
    [ "$corner" = 300,300 ] || fail "start $run shows the window's frame at $corner, not 300,300"
    "$close_window" "$main"
    wait_for "the program to end (start $run)" bash -c "! kill -0 $app"
    [ "$(stored Left),$(stored Top)" = 300,300 ] ||
        fail "close $run stored Left=$(stored Left) Top=$(stored Top)"
done

# Sourced by the tests that need what a user's desktop has around its windows: frames, focus and
# placement by a real window manager (openbox) on the private X server in DISPLAY. Prints the
# manager's process id; the caller stops it with the rest.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    local pid=$! _
    # The manager is ready once it has announced itself on the root window.
    for _ in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && {
            echo "$pid"
            return 0
        }
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    echo "window manager: openbox did not start" >&2
    return 1
}

#!/usr/bin/env bash
# Runs a command against a private X server on a free display, with Qt on X11, and stops the
# server afterwards. With --window-manager, openbox manages the display's windows.
set -euo pipefail
with_manager=false
[ "${1:-}" = --window-manager ] && { with_manager=true; shift; }
exec 3< <(exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1280x1024x24 2>/dev/null)
xvfb=$!
manager=
trap 'kill $manager "$xvfb" 2>/dev/null || true' EXIT
read -r display <&3 || { echo "on_private_x: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
if $with_manager; then
    . "$(dirname "$0")/window_manager.sh"
    manager=$(start_window_manager)
fi
# A private X server has no desktop session: the desktop's opener works as it does without one.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
QT_QPA_PLATFORM=xcb "$@"

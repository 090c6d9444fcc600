#!/usr/bin/env bash
# Runs a command against a private X server on a free display, with Qt on X11, and stops the
# server afterwards.
set -euo pipefail
exec 3< <(exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1280x1024x24 2>/dev/null)
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
read -r display <&3 || { echo "on_private_x: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"

#!/usr/bin/env bash
# Lays out what the program needs in the user's account: the bar code fonts and the
# data folder. Never overwrites what the user already has; silent when all is in place.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
"$here/install-fonts.sh" "$build"
"$here/install-data.sh" "$build"

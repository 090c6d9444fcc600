#!/usr/bin/env bash
# Lays out the data folder, <Documents>/Barwick/, with the settings file and its tips.
# A file already there is never replaced: the user's settings, tip position and own
# files survive a re-install. Silent when everything is in place.
# Usage: install-data.sh [build-folder]; the label-sheet templates come from the build folder,
# where the build generates them. The user's own custom.rtf is never among them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)

. "$here/data-folder.sh"
mkdir -p "$data_folder"
copy_missing "$here/data"
copy_missing "$build/templates"

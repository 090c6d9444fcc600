#!/usr/bin/env bash
# Lays out the data folder, <Documents>/Barwick/, with the settings file and its tips.
# A file already there is never replaced: the user's settings, tip position and own
# files survive a re-install. Silent when everything is in place.
# Usage: install-data.sh [build-folder]; the build folder is where files made by the build
# would come from: everything laid out so far comes from the source tree.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The Documents folder as the program finds it: XDG_DOCUMENTS_DIR from user-dirs.dirs when
# set there, else ~/Documents.
documents_folder() {
    local dirs="${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs"
    local configured=""
    if [ -f "$dirs" ]; then
        configured=$(unset XDG_DOCUMENTS_DIR; . "$dirs" >/dev/null 2>&1; printf '%s' "${XDG_DOCUMENTS_DIR:-}")
    fi
    configured="${configured%/}"
    printf '%s' "${configured:-$HOME/Documents}"
}

# Copies each file of a source folder that the data folder does not hold yet.
copy_missing() {
    local source=$1 file
    for file in "$source"/*; do
        [ -f "$file" ] || continue
        [ -e "$data_folder/${file##*/}" ] || install -m 0644 "$file" "$data_folder/"
    done
}

data_folder="$(documents_folder)/Barwick"
mkdir -p "$data_folder"
copy_missing "$here/data"
# The label templates join here, one copy_missing line for their folder.

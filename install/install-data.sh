#!/usr/bin/env bash
# Lays out the data folder, <Documents>/Barwick/, with the settings file and its tips.
# A file already there is never replaced: the user's settings, tip position and own
# files survive a re-install. Silent when everything is in place.
# Usage: install-data.sh [build-folder]; the build folder is where files made by the build
# would come from: everything laid out so far comes from the source tree.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

. "$here/data-folder.sh"
mkdir -p "$data_folder"
copy_missing "$here/data"
# The label templates join here, one copy_missing line for their folder.

#!/usr/bin/env bash
# Installs the twelve Tarnwick bar code fonts and their licence from a build folder into
# the user's font folder. Copies only what differs and refreshes fontconfig's cache only
# then, so running it again changes nothing and prints nothing.
set -euo pipefail
build=${1:?usage: install-fonts.sh BUILD-FOLDER}
source_dir=$build/fonts/ttf
target=${XDG_DATA_HOME:-$HOME/.local/share}/fonts/barwick

shopt -s nullglob
fonts=("$source_dir"/tarnwick-*.ttf)
if [ ${#fonts[@]} -ne 12 ]; then
    echo "install-fonts.sh: expected 12 fonts in $source_dir, found ${#fonts[@]}; build first" >&2
    exit 1
fi

mkdir -p "$target"
changed=0
for file in "${fonts[@]}" "$source_dir/LICENSE-DejaVu.txt"; do
    destination=$target/$(basename "$file")
    cmp -s "$file" "$destination" && continue
    # Through a temporary name, so a running program never reads a half-written font.
    cp "$file" "$destination.part"
    chmod 644 "$destination.part"
    mv -f "$destination.part" "$destination"
    changed=1
done
[ $changed -eq 0 ] || fc-cache "$target"

#!/usr/bin/env bash
# install-fonts.sh against a scratch home, seen through the system's own fontconfig setup
# (only the cache is kept in the scratch folder).
set -euo pipefail
build=${BARWICK_BINARY_DIR:?}
install_fonts=${BARWICK_SOURCE_DIR:?}/install/install-fonts.sh

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home
unset XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_HOME
cat >"$scratch/fonts.conf" <<CONF
<?xml version="1.0"?>
<fontconfig>
  <cachedir>$scratch/cache</cachedir>
  <include>/etc/fonts/fonts.conf</include>
</fontconfig>
CONF
export FONTCONFIG_FILE=$scratch/fonts.conf

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expected_families() {
    for letter in a b c d e f; do
        echo "Tarnwick $letter"
        echo "Tarnwick $letter HR"
    done | sort
}

# The families fontconfig finds in a folder.
families_in() {
    fc-list : family file | sed -n "s|^$1/[^:]*: ||p" | sort
}

# Every path under the scratch folder with its modification time and size.
snapshot() {
    find "$scratch" -printf '%p %T@ %s\n' | sort
}

expect_installed_in() {
    local folder=$1
    for file in "$build"/fonts/ttf/*; do
        cmp -s "$file" "$folder/$(basename "$file")" || fail "$folder lacks $(basename "$file")"
    done
    [ "$(families_in "$folder")" = "$(expected_families)" ] ||
        fail "fontconfig lists in $folder: $(families_in "$folder" | tr '\n' ',')"
}

fonts=$HOME/.local/share/fonts/barwick

# First run: the fonts and the licence arrive and fontconfig lists the twelve families.
"$install_fonts" "$build"
expect_installed_in "$fonts"

# Second run: silent, and not one file (fonts, licence, fontconfig cache) touched.
before=$(snapshot)
output=$("$install_fonts" "$build" 2>&1)
[ -z "$output" ] || fail "second run printed: $output"
[ "$(snapshot)" = "$before" ] || fail "second run changed files"

# A damaged font is replaced with the built one.
truncate -s 100 "$fonts/tarnwick-c-hr.ttf"
"$install_fonts" "$build"
expect_installed_in "$fonts"

# XDG_DATA_HOME decides where the fonts go.
XDG_DATA_HOME=$scratch/data "$install_fonts" "$build"
XDG_DATA_HOME=$scratch/data expect_installed_in "$scratch/data/fonts/barwick"

# A build folder without fonts is refused and nothing is installed.
mkdir "$scratch/empty-build"
if XDG_DATA_HOME=$scratch/other "$install_fonts" "$scratch/empty-build" 2>/dev/null; then
    fail "a build folder without fonts was accepted"
fi
[ ! -e "$scratch/other" ] || fail "something was installed from an empty build folder"
echo "install-fonts.sh: all checks passed"

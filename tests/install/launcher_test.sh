#!/usr/bin/env bash
# The installed launcher with a scratch HOME, the program replaced by a stand-in that records
# where and with what it was started: the user's data folder is laid out from the shared copy,
# a file already there is never replaced, and the program starts in its manual's folder.
. "$(dirname "$0")/lib.sh"
prefix=$scratch/prefix
install_into "$prefix"
shared=$(realpath "$prefix/share/barwick")
cat >"$prefix/libexec/barwick/barwick" <<STUB
#!/bin/sh
{ pwd -P; printf '%s\n' "\$@"; } >"$scratch/started"
STUB

export HOME=$scratch/home
unset XDG_CONFIG_HOME
mkdir -p "$HOME"
data=$HOME/Documents/Barwick

start() {
    rm -f "$scratch/started"
    "${1:-$prefix/bin/barwick}" "${@:2}" || fail "the launcher failed"
}

expect_started() {
    [ "$(cat "$scratch/started" 2>/dev/null)" = "$(printf '%s\n' "$@")" ] ||
        fail "the program was started as: $(cat "$scratch/started" 2>/dev/null || echo never)"
}

expect_shared_copy_in() {
    local file found=0
    for file in "$shared"/*; do
        [ -f "$file" ] || continue
        found=1
        cmp -s "$file" "$1/${file##*/}" || fail "$1 lacks the shared ${file##*/}"
    done
    [ $found -eq 1 ] || fail "the shared copy holds no file"
}

snapshot() {
    find "$HOME" -printf '%p %T@ %s %m\n' | sort
}

# First start: the data folder appears with the shared files; the program starts in the
# folder of its manual with the launcher's arguments.
start "" one "two words"
expect_shared_copy_in "$data"
expect_started "$shared/doc" one "two words"

# A second start changes nothing.
before=$(snapshot)
start
[ "$(snapshot)" = "$before" ] || fail "a second start changed the home folder"

# The user's settings and own files survive; only a missing shared file comes back.
printf '[Settings]\nCount=7\n' >>"$data/barwicktips.ini"
settings=$(cat "$data/barwicktips.ini")
echo "the user's own sheet" >"$data/custom.rtf"
start
[ "$(cat "$data/barwicktips.ini")" = "$settings" ] || fail "the user's settings file was replaced"
[ "$(cat "$data/custom.rtf")" = "the user's own sheet" ] || fail "custom.rtf was touched"
rm "$data/barwicktips.ini"
start
expect_shared_copy_in "$data"

# Started through a link, as from another folder on PATH: the same folders.
ln -s "$prefix/bin/barwick" "$scratch/barwick-link"
start "$scratch/barwick-link"
expect_started "$shared/doc"

# The Documents folder the desktop's user folders name.
mkdir -p "$HOME/.config"
echo 'XDG_DOCUMENTS_DIR="$HOME/Papers"' >"$HOME/.config/user-dirs.dirs"
start
expect_shared_copy_in "$HOME/Papers/Barwick"

# A data folder that cannot be made does not keep the program from starting: the program
# itself reports the missing folder.
echo 'XDG_DOCUMENTS_DIR="$HOME/not-a-folder"' >"$HOME/.config/user-dirs.dirs"
echo "a file" >"$HOME/not-a-folder"
start "" 2>/dev/null
expect_started "$shared/doc"
echo "launcher: all checks passed"

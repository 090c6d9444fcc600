#!/usr/bin/env bash
# The dependency step's choice of a word processor, against stand-ins for dpkg and apt on
# PATH and desktop entries in scratch data folders: LibreOffice Writer is installed only where
# no program with a window opens RTF files (for the tests: also where no LibreOffice Writer is
# there), and never when apt's simulation says installing it would remove a package.
. "$(dirname "$0")/lib.sh"
deps=$source_dir/install/deps.sh
bin=$scratch/bin
mkdir -p "$bin"

# dpkg-query: every package is installed except those listed in $scratch/absent.
cat >"$bin/dpkg-query" <<STUB
#!/bin/sh
for package; do :; done
grep -qx "\$package" "$scratch/absent" 2>/dev/null && exit 1
printf 'install ok installed'
STUB
# apt-get: records each call; a simulation answers with $scratch/plan, and fails until the
# package lists have been brought up to date when $scratch/lists-stale exists, or always when
# $scratch/unplannable exists.
cat >"$bin/apt-get" <<STUB
#!/bin/sh
echo "\$*" >>"$scratch/apt-calls"
case "\$*" in
update*) rm -f "$scratch/lists-stale" ;;
-s*)
    [ -e "$scratch/lists-stale" ] || [ -e "$scratch/unplannable" ] &&
        { echo "E: Unable to locate package libreoffice-writer"; exit 100; }
    cat "$scratch/plan" ;;
esac
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$bin/sudo"
chmod +x "$bin"/*
export PATH="$bin:$PATH" XDG_DATA_HOME=$scratch/home-data XDG_DATA_DIRS=$scratch/system-data

# An application in the system's data folder: its name, MIME types and Terminal value.
application() {
    mkdir -p "$XDG_DATA_DIRS/applications"
    printf '[Desktop Entry]\nType=Application\nName=%s\nExec=%s %%f\nMimeType=%s\nTerminal=%s\n' \
        "$1" "$1" "$2" "$3" >"$XDG_DATA_DIRS/applications/$1.desktop"
}

clean_plan='Inst libreoffice-core (4:7.4.7-1 Debian:12 [amd64])
Inst libreoffice-writer (4:7.4.7-1 Debian:12 [amd64])'
removing_plan='Remv libreoffice-writer-nogui [4:7.4.7-1]
Remv libreoffice-core-nogui [4:7.4.7-1]
Inst libreoffice-core (4:7.4.7-1 Debian:12 [amd64])
Inst libreoffice-writer (4:7.4.7-1 Debian:12 [amd64])'
removal_line='Installing libreoffice-writer would remove libreoffice-writer-nogui libreoffice-core-nogui, so it is left out: install a word processor that opens RTF files by hand (for example: sudo apt-get install libreoffice-writer).'

# One case: its name, the group, what the machine has (applications, packages absent, the
# state of apt's lists), apt's plan, and then the expected package installation ("" for none)
# and the expected message on the error stream.
check() {
    local name=$1 group=$2 machine=$3 plan=$4 expect_install=$5 expect_message=$6
    rm -rf "$XDG_DATA_DIRS" "$XDG_DATA_HOME" "$scratch"/{absent,apt-calls,lists-stale,unplannable}
    eval "$machine"
    printf '%s\n' "$plan" >"$scratch/plan"
    "$deps" "$group" >"$scratch/out" 2>"$scratch/err" || fail "$name: deps.sh failed: $(cat "$scratch/err")"
    local installed
    installed=$(sed -n 's/^install -y -qq --no-install-recommends //p' "$scratch/apt-calls" 2>/dev/null || true)
    [ "$installed" = "$expect_install" ] || fail "$name: installed '$installed', not '$expect_install'"
    [ "$(cat "$scratch/err")" = "$expect_message" ] || fail "$name: said '$(cat "$scratch/err")'"
    [ -n "$expect_install" ] || [ ! -s "$scratch/out" ] || fail "$name: printed '$(cat "$scratch/out")'"
    # With everything in place, apt is not even asked.
    [ -n "$expect_install$expect_message" ] || [ ! -e "$scratch/apt-calls" ] ||
        fail "$name: ran apt-get $(cat "$scratch/apt-calls")"
}

writer_gui='application writer "application/vnd.oasis.opendocument.text;text/rtf;" false'
check "a word processor with a window opens RTF" run "$writer_gui" "$removing_plan" "" ""
check "one in the user's own data folder" run \
    'mkdir -p "$XDG_DATA_HOME/applications"; application other "application/rtf" false
     mv "$XDG_DATA_DIRS/applications/other.desktop" "$XDG_DATA_HOME/applications/"' \
    "$removing_plan" "" ""
check "only a terminal editor opens RTF" run 'application vim "text/plain;text/rtf;" true' \
    "$clean_plan" "libreoffice-writer" ""
check "nothing opens RTF" run "" "$clean_plan" "libreoffice-writer" ""
check "nothing opens RTF, other packages missing too" package 'echo file >"$scratch/absent"' \
    "$clean_plan" "file libreoffice-writer" ""
check "installing would remove the GUI-less build" run "" "$removing_plan" "" "$removal_line"
check "the lists do not know the package yet" run 'touch "$scratch/lists-stale"' \
    "$clean_plan" "libreoffice-writer" ""
check "apt cannot plan it" run 'touch "$scratch/unplannable"' "$clean_plan" "" \
    "${removal_line/libreoffice-writer-nogui libreoffice-core-nogui/(apt cannot tell what)}"
check "tests, another word processor, no LibreOffice" test \
    'application words "text/rtf" false; printf "%s\n" libreoffice-writer libreoffice-writer-nogui >"$scratch/absent"' \
    "$clean_plan" "libreoffice-writer" ""
check "tests, another word processor, GUI-less LibreOffice" test \
    'application words "text/rtf" false; echo libreoffice-writer >"$scratch/absent"' \
    "$removing_plan" "" ""
check "a word processor that does not take RTF" run 'application words "application/msword" false' \
    "$removing_plan" "" "$removal_line"
echo PASS

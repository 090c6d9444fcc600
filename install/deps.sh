#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the project needs and the machine lacks.
# Silent when everything is already present.
# Usage: deps.sh run|package|test
#   run      building and running the program (`make run`)
#   package  that, plus the tools that build the Debian package (`make package`)
#   test     all of that, plus the test and benchmark tools (`make test`)
set -euo pipefail
group=${1:-run}

# What building and running need.
run_packages=(
    # build
    cmake ninja-build g++ make pkg-config
    qt6-base-dev qt6-qpa-plugins libqt6svg6 libgl-dev libxkbcommon-dev libxcb1-dev
    libjpeg62-turbo-dev zlib1g-dev
    # fonts: generator and the faces it borrows from or the print path names
    python3 python3-fonttools fonts-dejavu-core fonts-liberation fontconfig
    # desktop opener, and what it tells a file's type with (the word processor that opens the
    # label sheets is below)
    xdg-utils file
    # the help file's compiler, and the viewers the desktop opener finds for the help file
    # and the manual
    fp-utils-3.2.2 xchm xpdf
    # printing: CUPS and a PDF printer that exists out of the box
    cups printer-driver-cups-pdf
)

# What building the Debian package adds.
package_packages=(
    dpkg-dev
)

# What the tests and benchmarks add.
test_packages=(
    # unit tests, benchmarks and their comparisons, formatting
    libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libmagick++-6.q16-dev clang-format
    # display, clipboard, decoders and independent readers
    xvfb xauth xdotool xclip x11-utils openbox libx11-dev zbar-tools libzbar-dev libzxing-dev imagemagick pngcheck
    # an independent Codabar encoder: its mod-16 check character is the sheets' oracle
    zint
    # the system calls a batch makes to keep its pictures safe
    strace
    libjpeg-turbo-progs giflib-tools poppler-utils libchm-bin
    # readers of the vector pictures: SVG, and PostScript and PDF
    librsvg2-bin ghostscript
    # checks of the package and its desktop files
    lintian desktop-file-utils appstream
    # fuzzing with libFuzzer and the sanitizers; the GIF fuzzer decodes with giflib
    clang libclang-rt-14-dev libgif-dev
)

# The label sheets open in a word processor with a window. LibreOffice Writer is installed
# only where no such program is there (and, for the tests, where no LibreOffice Writer of
# either build is there), and only when installing it removes nothing: its GUI-less build and
# the full one replace each other, and the user's office suite stays as the user has it.
word_processor=libreoffice-writer

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo env DEBIAN_FRONTEND=noninteractive)
export DEBIAN_FRONTEND=noninteractive
lists_fresh=false
refresh_package_lists() {
    $lists_fresh || "${sudo[@]}" apt-get update -qq
    lists_fresh=true
}

# Whether a desktop application that does not run in a terminal opens RTF files.
has_rtf_application() {
    local folders folder found
    IFS=: read -ra folders <<<"${XDG_DATA_HOME:-$HOME/.local/share}:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
    for folder in "${folders[@]}"; do
        [ -d "$folder/applications" ] || continue
        found=$(grep -rlsZE --include='*.desktop' '^MimeType=(.*;)?(text|application)/rtf(;|$)' \
            "$folder/applications" | xargs -0r grep -LsE '^Terminal=(true|1)$' || true)
        [ -n "$found" ] && return 0
    done
    return 1
}

# The packages that installing the word processor would remove, by apt's simulation; fails
# when apt cannot plan the installation.
removed_by_word_processor() {
    local plan
    plan=$(LC_ALL=C apt-get -s install --no-install-recommends "$word_processor" 2>&1) || return 1
    sed -n 's/^Remv \([^ ]*\).*/\1/p' <<<"$plan" | paste -sd ' '
}

want_word_processor() {
    if has_rtf_application &&
        { [ "$group" != test ] || installed "$word_processor" || installed "$word_processor-nogui"; }; then
        return 1
    fi
    local removed
    # Package lists that do not know the package yet are brought up to date once.
    removed=$(removed_by_word_processor) ||
        { refresh_package_lists && removed=$(removed_by_word_processor); } ||
        removed="(apt cannot tell what)"
    [ -z "$removed" ] && return 0
    echo "Installing $word_processor would remove $removed, so it is left out: install a word processor that opens RTF files by hand (for example: sudo apt-get install $word_processor)." >&2
    return 1
}

case $group in
run) packages=("${run_packages[@]}") ;;
package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: deps.sh run|package|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
want_word_processor && missing+=("$word_processor")
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
refresh_package_lists
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

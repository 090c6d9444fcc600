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
    qt6-base-dev qt6-qpa-plugins libqt6svg6 libgl-dev libxkbcommon-dev
    libjpeg62-turbo-dev zlib1g-dev
    # fonts: generator and the faces it borrows from or the print path names
    python3 python3-fonttools fonts-dejavu-core fonts-liberation fontconfig
    # desktop opener, and the word processor that opens the label sheets
    xdg-utils libreoffice-writer-nogui
    # the help file's compiler, and the viewers the desktop opener finds for the help file
    # and the manual
    fp-utils-3.2.2 xchm xpdf
    # printing: CUPS and a PDF printer that exists out of the box
    cups printer-driver-cups-pdf
)

# What building the Debian package adds.
package_packages=(
    dpkg-dev file
)

# What the tests and benchmarks add.
test_packages=(
    # unit tests, benchmarks and their comparisons, formatting
    libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libmagick++-6.q16-dev clang-format
    # display, clipboard, decoders and independent readers
    xvfb xauth xdotool xclip x11-utils openbox libx11-dev zbar-tools libzbar-dev libzxing-dev imagemagick pngcheck
    libjpeg-turbo-progs giflib-tools poppler-utils libchm-bin
    # readers of the vector pictures: SVG, and PostScript and PDF
    librsvg2-bin ghostscript
    # checks of the package and its desktop files
    lintian desktop-file-utils appstream
    # fuzzing with libFuzzer and the sanitizers; the GIF fuzzer decodes with giflib
    clang libclang-rt-14-dev libgif-dev
)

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
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo env DEBIAN_FRONTEND=noninteractive)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the project needs and the machine lacks.
# Silent when everything is already present.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ make pkg-config clang-format
    qt6-base-dev qt6-qpa-plugins libqt6svg6 libgl-dev libxkbcommon-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libjpeg62-turbo-dev zlib1g-dev
    # benchmark comparisons
    libpng-dev libmagick++-6.q16-dev
    # fonts: generator and the faces it borrows from or the print path names
    python3 python3-fonttools fonts-dejavu-core fonts-liberation fontconfig
    # desktop opener
    xdg-utils
    # tests: display, clipboard, decoders and independent readers
    xvfb xauth xdotool xclip libx11-dev zbar-tools imagemagick pngcheck libjpeg-turbo-progs giflib-tools
    libreoffice-writer-nogui poppler-utils
)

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

#!/usr/bin/env bash
# The performance figures, each next to its anchor and as a ratio, from one run in which the
# subject and its anchor take turns, so that whatever else loads the machine weighs on both
# alike. Each figure is the median of ROUNDS runs (5 unless set).
#   bench/performance.sh BUILD-FOLDER
# Needs the fonts of the build folder (FONTCONFIG_FILE), Xvfb and ImageMagick.
set -euo pipefail
build=$(realpath "$1")
rounds=${ROUNDS:-5}
here=$(dirname "$(realpath "$0")")
cli=$build/bin/barwick-cli
clock=$build/bench/process_clock
floor=$build/bench/single_stream_floor

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Field n of every line of a file, and its median.
median_of() { awk -v n="$2" '{ print $n }' "$1" | median; }

# Width and height of a PNG file, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

# One line of the report: what, the figure, the anchor, their ratio and the goal.
#   report LABEL FIGURE UNIT ANCHOR-LABEL ANCHOR GOAL(<=x or >=x)
report() {
    awk -v label="$1" -v figure="$2" -v unit="$3" -v anchor_label="$4" -v anchor="$5" \
        -v goal="$6" 'BEGIN {
            ratio = figure / anchor
            bound = substr(goal, 3) + 0
            met = (substr(goal, 1, 2) == "<=") ? ratio <= bound : ratio >= bound
            printf "  %-26s %8.3f %-4s  %-34s %8.3f %-4s  ratio %5.2f  goal %s  %s\n",
                label, figure, unit, anchor_label, anchor, unit, ratio, goal,
                met ? "met" : "NOT MET"
        }'
}

large_png() {
    local data=A01234567890123456789B
    echo "Large PNG: $data at 50 points and 1200 dpi, whole process, medians of $rounds"
    "$cli" export --dpi 1200 --points 50 "$data" "$work/large.png"
    local size
    size=$(png_size "$work/large.png" | tr ' ' x)
    convert "$work/large.png" -depth 8 "rgb:$work/large.rgb"
    for ((i = 0; i < rounds; i++)); do
        "$clock" "$cli" export --dpi 1200 --points 50 "$data" "$work/large.png" >>"$work/ours"
        "$floor" "$work/large.png" >>"$work/floor"
        "$clock" convert -size "$size" -depth 8 "rgb:$work/large.rgb" "$work/magick.png" \
            >>"$work/magick"
    done
    local floor_wall
    floor_wall=$(median_of "$work/floor" 1)
    report "wall, every core" "$(median_of "$work/ours" 1)" s \
        "zlib level 7, one stream, wall" "$floor_wall" "<=0.8"
    report "processor time" "$(median_of "$work/ours" 2)" s \
        "the same, processor time" "$(median_of "$work/floor" 2)" "<=1.3"
    report "wall, every core" "$(median_of "$work/ours" 1)" s \
        "ImageMagick, same raster to PNG" "$(median_of "$work/magick" 1)" "<=1"
}

batch() {
    local lines=200 dpi=300
    echo "Batch: $lines bar codes at $dpi dpi, medians of $rounds"
    for ((i = 0; i < lines; i++)); do printf 'A%0*dB\n' $((4 + i % 12)) "$i"; done >"$work/list"
    for ((i = 0; i < rounds; i++)); do
        for jobs in 1 2; do
            rm -rf "$work/batch$jobs"
            "$clock" "$cli" export --dpi "$dpi" --jobs "$jobs" --batch "$work/list" \
                "$work/batch$jobs" >>"$work/jobs$jobs" 2>/dev/null
        done
    done
    local one two
    one=$(median_of "$work/jobs1" 1)
    two=$(median_of "$work/jobs2" 1)
    awk -v cpu="$(median_of "$work/jobs1" 2)" -v n="$lines" \
        'BEGIN { ms = 1000 * cpu / n; printf "  %-26s %8.3f ms    goal <= 2 ms  %s\n",
                 "processor time a picture", ms, ms <= 2 ? "met" : "NOT MET" }'
    report "wall, 1 worker" "$one" s "wall, 2 workers (speed-up)" "$two" ">=1.85"
    if diff -r -q "$work/batch1" "$work/batch2" >/dev/null; then
        echo "  the pictures of 1 and 2 workers are identical"
    else
        echo "  the pictures of 1 and 2 workers DIFFER"
    fi
}

# Peak memory above the idle program, against the picture's own bitmap (4 bytes a pixel).
memory_of() {
    local label=$1 dpi=$2 points=$3 data=$4
    local peak idle size
    peak=$("$clock" "$cli" export --dpi "$dpi" --points "$points" "$data" "$work/memory.png" |
        awk '{ print $3 }')
    idle=$("$clock" "$cli" check A1234B | awk '{ print $3 }')
    size=$(png_size "$work/memory.png")
    local bitmap
    bitmap=$(awk -v size="$size" 'BEGIN { split(size, s, " "); print s[1] * s[2] * 4 / 1048576 }')
    report "$label" "$(awk -v p="$peak" -v i="$idle" 'BEGIN { print (p - i) / 1024 }')" MiB \
        "bitmap, ${size/ /x}" "$bitmap" "<=1.25"
}

memory() {
    echo "Memory: peak above the idle footprint of \`barwick-cli check\`, against the bitmap"
    memory_of "1200 dpi, 50 points" 1200 50 A01234567890123456789B
    # Nearly the most pixels the picture limits allow: 65,371 x 2,041.
    memory_of "largest picture" 1200 91 "A$(printf '1%.0s' {1..52})B"
}

# Start-up to the main window on screen, against a bare Qt window with one label, on a
# private X server without a window manager.
startup() {
    echo "Start-up to the mapped main window, medians of $rounds"
    local bare=$build/bench/bare_window app=$build/bin/barwick
    "$here/../tests/app/on_private_x.sh" bash -c "
        '$clock' --until-window '$bare' >/dev/null
        '$clock' --until-window '$app' >/dev/null
        for ((i = 0; i < $rounds; i++)); do
            '$clock' --until-window '$bare' >>'$work/bare'
            '$clock' --until-window '$app' >>'$work/app'
        done"
    report "barwick" "$(median_of "$work/app" 1)" s "a bare Qt window, one label" \
        "$(median_of "$work/bare" 1)" "<=1.5"
}

echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
large_png
batch
memory
startup

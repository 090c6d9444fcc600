#!/usr/bin/env bash
# barwick-cli's batch export on one worker and on every core: the same list of bar codes, the
# wall-clock time of each run, and a check that both wrote the same pictures.
#   bench/batch_bench.sh BARWICK-CLI [LINES] [DPI]
set -euo pipefail
cli=$1
lines=${2:-400}
dpi=${3:-600}
cores=$(nproc)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((i = 0; i < lines; i++)); do
    printf 'A%0*dB\n' $((4 + i % 12)) "$i"
done >"$work/list.txt"

TIMEFORMAT=%R
echo "batch of $lines bar codes at $dpi dpi"
for jobs in 1 "$cores"; do
    if ! seconds=$({ time "$cli" export --dpi "$dpi" --jobs "$jobs" \
        --batch "$work/list.txt" "$work/$jobs" >/dev/null 2>"$work/err"; } 2>&1); then
        cat "$work/err" >&2
        exit 1
    fi
    [ -s "$work/err" ] && cat "$work/err" >&2
    awk -v jobs="$jobs" -v s="$seconds" -v n="$lines" \
        'BEGIN { printf "  %2d worker(s): %6.2f s  (%.1f pictures/s)\n", jobs, s, n / s }'
done
diff -r -q "$work/1" "$work/$cores" >/dev/null && echo "  pictures identical" ||
    { echo "  the pictures differ" >&2; exit 1; }

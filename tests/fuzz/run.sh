#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, from its seed corpus in the
# repository; what the run finds goes to a scratch corpus, never into the repository.
# Usage: run.sh BUILD_FOLDER SECONDS_PER_TARGET
# Prints one line per target; on a crash, the fuzzer's report and where the input was kept.
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$build/fuzz-runs
artifacts=$build/fuzz-crashes
mkdir -p "$work" "$artifacts"

failed=0
for fuzzer in "$build"/fuzz/fuzz_*; do
    name=${fuzzer##*/fuzz_}
    corpus=$work/$name
    rm -rf "$corpus" && mkdir -p "$corpus"
    log=$work/$name.log
    if "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/$name-" "$corpus" "$here/corpus/$name" >"$log" 2>&1; then
        echo "fuzz $name: $(grep -o 'Done [0-9]* runs' "$log" | tail -1 | cut -d' ' -f2) runs, clean"
    else
        echo "fuzz $name: FAILED"
        tail -n 40 "$log"
        failed=1
    fi
done
exit $failed

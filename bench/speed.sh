#!/usr/bin/env bash
# Speed and memory of korvid-count on generated reports: its time beside the time of `wc -l` on the
# same file (both reading from the page cache), its peak resident memory, and how the time grows
# from a 20 MB to a 200 MB report; then the memory and time of a 1 GB report.
#   Targets: korvid-count within 3 x wc -l; peak resident memory under 16 MB; 10 x the input
#   costing at most 11 x the time.
# Usage: bench/speed.sh [BUILD_FOLDER]   (default build-bench, a Release build made here)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
scripts/install-deps.sh
command -v /usr/bin/time >/dev/null || { apt-get install -y -qq time >/dev/null; }
scripts/build.sh "$build" -DCMAKE_BUILD_TYPE=Release -DKORVID_BUILD_BENCHMARKS=ON -DKORVID_BUILD_UI=OFF \
    -DKORVID_BUILD_TESTS=OFF >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count="$build/src/cli/korvid-count"

# Best of five wall-clock runs, in seconds.
best_time() {
    local best="" start end elapsed
    for _ in 1 2 3 4 5; do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        elapsed=$((end - start))
        if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
    done
    awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

declare -A seconds
for megabytes in 20 200 1024; do
    report="$work/report-$megabytes.html"
    rm -f "$work"/report-*.html
    "$build/bench/korvid-make-report" "$megabytes" >"$report"
    cat "$report" >/dev/null # into the page cache
    wc_time=$(best_time wc -l "$report")
    count_time=$(best_time "$count" --no-settings "$report")
    peak_kb=$(/usr/bin/time -f %M "$count" --no-settings "$report" 2>&1 >/dev/null | tail -n 1)
    seconds[$megabytes]=$count_time
    ratio=$(awk -v a="$count_time" -v b="$wc_time" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
    printf '%4d MB report: korvid-count %ss, wc -l %ss (%sx), peak memory %s KB\n' \
        "$megabytes" "$count_time" "$wc_time" "$ratio" "$peak_kb"
done
awk -v small="${seconds[20]}" -v large="${seconds[200]}" \
    'BEGIN { printf "10 x the input costs %.2f x the time\n", (small > 0 ? large / small : 0) }'

"$build/bench/scan_benchmark" --benchmark_min_time=1

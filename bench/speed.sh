#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speed and memory of korvid-count on generated reports of 50 KB, 5 MB and 200 MB, tidy (the
# sample's one shape) and mixed (the many shapes of saved pages), from the page cache, pinned to one
# core: its bytes per CPU second (user + system), its whole-process time beside that of
# `korvid-count --version` (the program's own start), its peak resident memory, and how its CPU
# time grows from 20 MB to 200 MB. `wc -l` on the same file is printed for scale only: its time moves
# by half with how the page cache holds the file, so it sets no target. Medians of seven runs.
#   Floors: at least 1.0 GB per CPU second on 200 MB; a 5 MB report at most twice --version's time;
#   peak resident memory under 16 MB; 10 x the input at most 11 x the CPU time.
# KORVID_SCAN_PATH (plain, sse2, avx2) chooses the scan path measured; unset, the widest there is.
# Usage: bench/speed.sh [CORE]   (builds the bench preset of CMakePresets.json, in build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
scripts/install-deps.sh time
scripts/build.sh bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count="$build/src/cli/korvid-count"
core=${1:-$(taskset -cp $$ | sed 's/.*: //' | cut -d, -f1 | cut -d- -f1)}
runs=7

# Wall-clock and CPU (user + system) nanoseconds of one run, as "wall cpu".
run_time() {
    local start end cpu TIMEFORMAT='%3U %3S'
    start=$(date +%s%N)
    cpu=$({ time taskset -c "$core" "$@" >/dev/null 2>&1; } 2>&1)
    end=$(date +%s%N)
    echo "$((end - start)) $(awk -v c="$cpu" 'BEGIN { split(c, t, " "); printf "%.0f", (t[1] + t[2]) * 1e9 }')"
}

# The median of field 1 (wall) or 2 (CPU) of seven runs of a command: "median WHICH COMMAND...".
median() {
    local which=$1 i
    shift
    for ((i = 0; i < runs; i++)); do run_time "$@"; done | cut -d' ' -f"$which" | sort -n |
        awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

ms() { awk -v ns="$1" 'BEGIN { printf "%.1f ms", ns / 1e6 }'; }
rate() { awk -v b="$1" -v ns="$2" 'BEGIN { printf "%.2f GB/s", (ns > 0 ? b / ns : 0) }'; }

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); core $core; scan path ${KORVID_SCAN_PATH:-widest}"
run_time "$count" --version >/dev/null # a first start loads the program into the page cache
start_ns=$(median 1 "$count" --version)
echo "korvid-count --version: $(ms "$start_ns") whole process"
for shape in tidy mixed; do
    flag=()
    [ "$shape" = mixed ] && flag=(--mixed)
    declare -A cpu=()
    for size in 50K 5M 20M 200M; do
        report="$work/$shape-$size.html"
        megabytes=$(awk -v s="$size" 'BEGIN { n = s + 0; print (s ~ /K$/ ? n / 1024 : n) }')
        "$build/bench/korvid-make-report" "${flag[@]}" "$megabytes" >"$report"
        cat "$report" >/dev/null # into the page cache
        bytes=$(stat -c %s "$report")
        wall=$(median 1 "$count" --no-settings "$report")
        cpu[$size]=$(median 2 "$count" --no-settings "$report")
        wc_wall=$(median 1 wc -l "$report")
        peak=$(/usr/bin/time -f %M "$count" --no-settings "$report" 2>&1 >/dev/null | tail -n 1)
        printf '%-5s %4s: %s per CPU second, whole process %s (%.2f x --version), peak %s KB; wc -l %s\n' \
            "$shape" "$size" "$(rate "$bytes" "${cpu[$size]}")" "$(ms "$wall")" \
            "$(awk -v a="$wall" -v b="$start_ns" 'BEGIN { print a / b }')" "$peak" "$(ms "$wc_wall")"
        rm -f "$report"
    done
    awk -v small="${cpu[20M]}" -v large="${cpu[200M]}" -v shape="$shape" \
        'BEGIN { printf "%-5s 10 x the input (20 MB to 200 MB) costs %.2f x the CPU time\n", shape, (small > 0 ? large / small : 0) }'
done

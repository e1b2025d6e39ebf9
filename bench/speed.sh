#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speed and memory of korvid-count on generated reports, tidy (the sample's one shape) and mixed (the
# many shapes of saved pages): its time beside the time of `wc -l` on the same file (both reading from
# the page cache, run in turn so that both see the same load; medians of seven runs), pinned to two
# cores and to one (what a busy machine gives a program), in wall and in CPU (user + system) time, its
# peak resident memory, and how the one-core CPU time grows from a 20 MB to a 200 MB report; then a
# 1 GB report.
#   Targets: korvid-count within 3 x wc -l on one core and 2.5 x on two; peak resident memory under
#   16 MB; 10 x the input costing at most 11 x the time.
# The one-core line also gives both programs' rates in bytes per CPU second. wc -l costs little more
# than the kernel's copy out of the page cache, and that copy's cost changes with the host's load and
# with how the cache holds the file (a file just written copies slower than one read back in): the
# same time is added to both programs, so the ratio moves while korvid-count's own work does not.
# The rates show which of the two moved.
# Usage: bench/speed.sh   (builds the bench preset of CMakePresets.json, in build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
scripts/install-deps.sh time
scripts/build.sh bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count="$build/src/cli/korvid-count"
runs=7

# Wall-clock and CPU (user + system) nanoseconds of one run, as "wall cpu". On a machine that other
# work keeps busy the wall time mostly measures the wait for a processor; the CPU time does not.
run_time() {
    local start end cpu TIMEFORMAT='%3U %3S'
    start=$(date +%s%N)
    cpu=$({ time "$@" >/dev/null 2>&1; } 2>&1)
    end=$(date +%s%N)
    echo "$((end - start)) $(awk -v c="$cpu" 'BEGIN { split(c, t, " "); printf "%.0f", (t[1] + t[2]) * 1e9 }')"
}

# The wall (field 1) or CPU (field 2) nanoseconds of a list of run_time results.
field() {
    local which=$1
    shift
    printf '%s\n' "$@" | cut -d' ' -f"$which"
}

median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

seconds() {
    awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

# Gigabytes (10^9 bytes) per second of `bytes` in `ns` nanoseconds.
rate() {
    awk -v b="$1" -v ns="$2" 'BEGIN { printf "%.2f", (ns > 0 ? b / ns : 0) }'
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'
}

# Runs korvid-count and wc -l on "$1" in turn, on two cores and on one, and prints their medians
# under the heading "$2"; leaves korvid-count's one-core CPU nanoseconds in count_one_cpu.
compare() {
    local report=$1 heading=$2 bytes i
    local wc_runs=() count_runs=() wc_one_runs=() count_one_runs=()
    bytes=$(stat -c %s "$report")
    for ((i = 0; i < runs; i++)); do
        wc_runs+=("$(run_time taskset -c "$two_cores" wc -l "$report")")
        count_runs+=("$(run_time taskset -c "$two_cores" "$count" --no-settings "$report")")
        wc_one_runs+=("$(run_time taskset -c "$one_core" wc -l "$report")")
        count_one_runs+=("$(run_time taskset -c "$one_core" "$count" --no-settings "$report")")
    done
    # Medians: wall and CPU time, on two cores and on one.
    local wc_ns count_ns wc_one_ns count_one_ns wc_cpu count_cpu wc_one_cpu
    wc_ns=$(median $(field 1 "${wc_runs[@]}"))
    count_ns=$(median $(field 1 "${count_runs[@]}"))
    wc_one_ns=$(median $(field 1 "${wc_one_runs[@]}"))
    count_one_ns=$(median $(field 1 "${count_one_runs[@]}"))
    wc_cpu=$(median $(field 2 "${wc_runs[@]}"))
    count_cpu=$(median $(field 2 "${count_runs[@]}"))
    wc_one_cpu=$(median $(field 2 "${wc_one_runs[@]}"))
    count_one_cpu=$(median $(field 2 "${count_one_runs[@]}"))
    echo "      $heading"
    printf '        two cores: wall %ss %ss (%sx), cpu %ss %ss (%sx)\n' \
        "$(seconds "$count_ns")" "$(seconds "$wc_ns")" "$(ratio "$count_ns" "$wc_ns")" \
        "$(seconds "$count_cpu")" "$(seconds "$wc_cpu")" "$(ratio "$count_cpu" "$wc_cpu")"
    printf '        one core:  wall %ss %ss (%sx), cpu %ss %ss (%sx)\n' \
        "$(seconds "$count_one_ns")" "$(seconds "$wc_one_ns")" "$(ratio "$count_one_ns" "$wc_one_ns")" \
        "$(seconds "$count_one_cpu")" "$(seconds "$wc_one_cpu")" "$(ratio "$count_one_cpu" "$wc_one_cpu")"
    printf '        one core, bytes per CPU second: %s GB/s %s GB/s\n' \
        "$(rate "$bytes" "$count_one_cpu")" "$(rate "$bytes" "$wc_one_cpu")"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
# Two of the processors this script may use (one where it may use only one), and the first of them.
two_cores=$(taskset -cp $$ | sed 's/.*: //' | awk -F'[,-]' '{ print ($2 != "" ? $1 "," $2 : $1) }')
one_core=${two_cores%%,*}
declare -A took
for shape in tidy mixed; do
    flag=()
    [ "$shape" = mixed ] && flag=(--mixed)
    for megabytes in 20 200 1024; do
        report="$work/report.html"
        "$build/bench/korvid-make-report" "${flag[@]}" "$megabytes" >"$report"
        cat "$report" >/dev/null # into the page cache
        peak_kb=$(/usr/bin/time -f %M "$count" --no-settings "$report" 2>&1 >/dev/null | tail -n 1)
        printf '%-5s %4d MB report (korvid-count, wc -l, ratio), peak memory %s KB\n' "$shape" "$megabytes" "$peak_kb"
        compare "$report" "just written"
        took[$shape-$megabytes]=$count_one_cpu
        if [ "$megabytes" = 200 ]; then
            # Written out, dropped from the page cache and read back in, as a report saved earlier.
            dd if="$report" of="$report" oflag=nocache conv=notrunc,fdatasync count=0 status=none
            dd if="$report" iflag=nocache count=0 status=none
            cat "$report" >/dev/null
            compare "$report" "read back in"
        fi
        rm -f "$report"
    done
    awk -v small="${took[$shape-20]}" -v large="${took[$shape-200]}" -v shape="$shape" \
        'BEGIN { printf "%-5s 10 x the input costs %.2f x the CPU time (one core, just written)\n", shape, (small > 0 ? large / small : 0) }'
done

"$build/bench/scan_benchmark" --benchmark_min_time=1

#!/usr/bin/env bash
# Speed and memory of korvid-count on generated reports, tidy (the sample's one shape) and mixed (the
# many shapes of saved pages): its time beside the time of `wc -l` on the same file (both reading from
# the page cache, run in turn so that both see the same load; medians of seven runs), on two cores and
# pinned to one (what a busy machine gives a program), its peak resident memory, and how the time
# grows from a 20 MB to a 200 MB report; then a 1 GB report.
#   Targets: korvid-count within 3 x wc -l on one core and 2.5 x on two; peak resident memory under
#   16 MB; 10 x the input costing at most 11 x the time.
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

# Wall-clock nanoseconds of one run.
run_time() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $((end - start))
}

median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

seconds() {
    awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
declare -A took
for shape in tidy mixed; do
    flag=()
    [ "$shape" = mixed ] && flag=(--mixed)
    for megabytes in 20 200 1024; do
        report="$work/report.html"
        "$build/bench/korvid-make-report" "${flag[@]}" "$megabytes" >"$report"
        cat "$report" >/dev/null # into the page cache
        wc_runs=()
        count_runs=()
        wc_one_runs=()
        count_one_runs=()
        for ((i = 0; i < runs; i++)); do
            wc_runs+=("$(run_time wc -l "$report")")
            count_runs+=("$(run_time "$count" --no-settings "$report")")
            wc_one_runs+=("$(run_time taskset -c 0 wc -l "$report")")
            count_one_runs+=("$(run_time taskset -c 0 "$count" --no-settings "$report")")
        done
        wc_ns=$(median "${wc_runs[@]}")
        count_ns=$(median "${count_runs[@]}")
        wc_one_ns=$(median "${wc_one_runs[@]}")
        count_one_ns=$(median "${count_one_runs[@]}")
        took[$shape-$megabytes]=$count_ns
        peak_kb=$(/usr/bin/time -f %M "$count" --no-settings "$report" 2>&1 >/dev/null | tail -n 1)
        printf '%-5s %4d MB report: korvid-count %ss, wc -l %ss (%sx); one core %ss, %ss (%sx); peak memory %s KB\n' \
            "$shape" "$megabytes" "$(seconds "$count_ns")" "$(seconds "$wc_ns")" "$(ratio "$count_ns" "$wc_ns")" \
            "$(seconds "$count_one_ns")" "$(seconds "$wc_one_ns")" "$(ratio "$count_one_ns" "$wc_one_ns")" "$peak_kb"
        rm -f "$report"
    done
    awk -v small="${took[$shape-20]}" -v large="${took[$shape-200]}" -v shape="$shape" \
        'BEGIN { printf "%-5s 10 x the input costs %.2f x the time\n", shape, (small > 0 ? large / small : 0) }'
done

"$build/bench/scan_benchmark" --benchmark_min_time=1

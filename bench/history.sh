#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speed and memory of the report history, through korvid-count on generated reports:
#   - adding a report of about 1,000,000 sessions (target: at most 3 s);
#   - adding a month's report of about 30,000 sessions (target: at most 0.1 s);
#   - `korvid-count --history` over about 500,000 stored sessions, years of them (target: at most 0.3 s);
#   - `korvid-count --history --best-night 6` over the same history, with a night period declared
#     (target: at most 0.3 s), and `--what-if` beside it;
#   - filling the chart window's "Что если" tab over the same history (target: 0.1 s; the tab counts
#     on a thread of its own all the same);
#   - the peak resident memory of an add at two report sizes (target: the same bound at both).
# Each add goes into a history that holds the sample report only; times are medians of five runs (seven for --history), wall
# clock and the CPU time the process took, as the machine may be shared.
# Usage: bench/history.sh   (builds the bench preset of CMakePresets.json, in build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
scripts/install-deps.sh time
scripts/build.sh bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count="$build/src/cli/korvid-count"
make_report="$build/bench/korvid-make-report"

median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# measure RUNS COMMAND...: prints "<median wall s> <median cpu s> <largest peak KB>".
measure() {
    local runs=$1 walls=() cpus=() peak=0 line
    shift
    for ((i = 0; i < runs; i++)); do
        [ -n "${fresh:-}" ] && cp "$work/base.sqlite" "$fresh"
        line=$(/usr/bin/time -f '%e %U %S %M' "$@" 2>&1 >/dev/null | tail -n 1)
        read -r wall user sys kb <<<"$line"
        walls+=("$wall")
        cpus+=("$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')")
        ((kb > peak)) && peak=$kb
    done
    echo "$(median "${walls[@]}") $(median "${cpus[@]}") $peak"
}

sessions_of() { # the number of new sessions an add of REPORT reports
    rm -f "$work/probe.sqlite"
    "$count" --history-file "$work/probe.sqlite" --remember "$1" | sed -n 's/.*новых сеансов \([0-9]*\).*/\1/p'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
"$make_report" 170 1 >"$work/million.htm"
"$make_report" 5.6 2 >"$work/month.htm"
"$make_report" 19 3 >"$work/hundred-thousand.htm"
"$make_report" --mixed 92 4 >"$work/years.htm"
cat "$work"/*.htm >/dev/null # into the page cache

"$count" --history-file "$work/base.sqlite" --remember examples/sample-report.html >/dev/null
fresh="$work/add.sqlite"
for report in million month hundred-thousand; do
    read -r wall cpu peak <<<"$(measure 5 "$count" --history-file "$fresh" --remember "$work/$report.htm")"
    printf 'add of %8d sessions (%4d MB report): %6.3f s wall, %6.3f s CPU, peak memory %6d KB\n' \
        "$(sessions_of "$work/$report.htm")" "$(($(stat -c %s "$work/$report.htm") >> 20))" "$wall" "$cpu" "$peak"
done

fresh=
stored="$work/stored.sqlite"
"$count" --history-file "$stored" --remember "$work/years.htm" >/dev/null
span=$("$count" --history-file "$stored" --reports | cut -d, -f1)
read -r wall cpu peak <<<"$(measure 7 "$count" --history-file "$stored" --no-settings --history)"
printf -- '--history over %d stored sessions (%s, %d periods): %.3f s wall, %.3f s CPU, peak memory %d KB\n' \
    "$(sessions_of "$work/years.htm")" "$span" "$("$count" --history-file "$stored" --history | wc -l)" "$wall" "$cpu" "$peak"
read -r wall cpu peak <<<"$(measure 7 "$count" --history-file "$stored" --no-settings --plan-limit 2048 --history --json)"
printf -- '--history --json with the plan, the same history: %.3f s wall, %.3f s CPU\n' "$wall" "$cpu"
nights=(--split --period '1;01.01.2000,31.12.2040;03:00,08:00')
read -r wall cpu peak <<<"$(measure 7 "$count" --history-file "$stored" --no-settings "${nights[@]}" --history \
    --best-night 6)"
printf -- '--history --best-night 6, the same history: %.3f s wall, %.3f s CPU, peak memory %d KB\n' "$wall" "$cpu" "$peak"
read -r wall cpu peak <<<"$(measure 7 "$count" --history-file "$stored" --no-settings "${nights[@]}" --history \
    --what-if '1;01.01.2000,31.12.2040;01:00,07:00')"
printf -- '--history --what-if, the same history: %.3f s wall, %.3f s CPU\n' "$wall" "$cpu"
read -r wall cpu rows <<<"$("$build/bench/korvid-what-if-fill" "$stored" 7)"
printf -- 'the "Что если" tab filled over the same history (%d rows): %.3f s wall, %.3f s CPU\n' "$rows" "$wall" "$cpu"

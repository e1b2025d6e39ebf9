#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer harnesses with clang and runs each for SECONDS (default 20), seeded from
# examples/ and the test fixtures; the scanner's harness runs once on each scan path (or on the one
# KORVID_SCAN_PATH names). Findings are written to build-fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS] [HARNESS...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
# With what only this script needs: clang and its sanitizer and libFuzzer runtimes.
scripts/install-deps.sh clang libclang-rt-dev
scripts/build.sh fuzz >/dev/null

corpus=build-fuzz/corpus
findings=build-fuzz/findings
mkdir -p "$findings"
seed() { # seed HARNESS FILES...
    local dir="$corpus/$1"
    shift
    mkdir -p "$dir"
    for file in "$@"; do [ -f "$file" ] && cp -n "$file" "$dir/" 2>/dev/null || true; done
}
seed scanner_fuzzer examples/*.html tests/data/reports/*.html
# The recount's header (26 bytes: a report follows), then a report.
seed recount_fuzzer
for report in examples/*.html tests/data/reports/*.html; do
    [ -f "$report" ] || continue
    { printf '\000\000\007\001\101\020\002\003\004\005\006\007\010\011\002\000\001\002\003\004\005\006\007\010\011\012'
      cat "$report"; } >"$corpus/recount_fuzzer/$(basename "$report")"
done
seed period_text_fuzzer examples/Korvid.ini
printf '1;01.03.2012,31.03.2012;03:00,08:00' >"$corpus/period_text_fuzzer/nights"
printf '0;01.03.2012,01.03.2012;14:00,16:30' >"$corpus/period_text_fuzzer/afternoon"
seed count_options_fuzzer
printf -- '--settings\0a.ini\0--period\0001;01.03.2012,31.03.2012;03:00,08:00\0--json\0r.htm' \
    >"$corpus/count_options_fuzzer/all"
printf -- '--plan-limit\0002048\0--billing-day=31\0--plan\0--csv\0r.htm' >"$corpus/count_options_fuzzer/plan"
printf -- '--history-file\0h.sqlite\0--remember\0a.htm\0b.htm' >"$corpus/count_options_fuzzer/remember"
printf -- '--history\0--json\0--billing-day=31\0--forget\0a.htm\0--forget-all\0--reports' \
    >"$corpus/count_options_fuzzer/history"
printf -- '--plan-warn\00075\0--alert\0r.htm' >"$corpus/count_options_fuzzer/alert"
printf -- '--history\0--what-if\0001;01.10.2026,30.11.2026;01:00,07:00\0--json\0--best-night=6' \
    >"$corpus/count_options_fuzzer/what-if"
seed history_merge_fuzzer
printf '\003\010\000\000\000\001\001\002\001\003\004\001\002\003\002\001\001\001\005\003\000\000\000\002\004\010\016\001\006' \
    >"$corpus/history_merge_fuzzer/overlap"
seed history_file_fuzzer
if [ ! -f "$corpus/history_file_fuzzer/history.sqlite" ]; then # a real history, to be damaged
    build-fuzz/src/cli/korvid-count --history-file "$corpus/history_file_fuzzer/history.sqlite" \
        --remember examples/sample-report.html >/dev/null
fi
seed what_if_fuzzer
printf '1;01.10.2026,30.11.2026;01:00,07:00\n1 15 6\nP 1;01.10.2026,30.11.2026;03:00,08:00\n2026.10.05 120 100\n2026.10.05 210 50\n2026.11.20 420 7\n2026.12.31 60 -3\n2026.13.45 60 9\n' \
    >"$corpus/what_if_fuzzer/nights"
seed plan_fuzzer
printf '2048\n15\n2012.03.14 100\n2012.03.15 700\n+2012.03.15 50\n 9\n2012.13.45 3\n2012.04.02 1' \
    >"$corpus/plan_fuzzer/crossing"
printf '1\n31\n1601.01.01 1\n30827.12.31 9223372036854775807\n2012.02.29 -5' >"$corpus/plan_fuzzer/wide"
[ -d tests/data/ini ] && seed ini_fuzzer tests/data/ini/*.ini
seed command_line_fuzzer
printf -- '/home/user/march.htm\0-p\0/Embedding\0second.htm' >"$corpus/command_line_fuzzer/all"
printf -- '--chart\0out.png\0march.htm\0--chart-size\0%s' 1200x800 >"$corpus/command_line_fuzzer/chart"
printf -- '--chart-size=640x480\0--chart\0out.svg\0march.htm' >"$corpus/command_line_fuzzer/chart-size"
seed hand_over_fuzzer
printf 'KVH1\0\0\0\024/home/user/march.htm' >"$corpus/hand_over_fuzzer/report"
printf 'KVH1\0\0\0\0' >"$corpus/hand_over_fuzzer/front"
seed text_arguments_fuzzer
printf 'korvid: cannot open the file “%%1”: %%2\0/home/user/%%2.htm\0No such file or directory' \
    >"$corpus/text_arguments_fuzzer/reason"
seed lock_record_fuzzer
printf '/run/user/1000/korvid-1000-0123456789abcdef\n' >"$corpus/lock_record_fuzzer/socket"
printf '\n' >"$corpus/lock_record_fuzzer/no-socket"

harnesses=("$@")
if ((${#harnesses[@]} == 0)); then
    for binary in build-fuzz/fuzz/*_fuzzer; do harnesses+=("$(basename "$binary")"); done
fi
# run NAME HARNESS: runs the harness for SECONDS, its log in build-fuzz/NAME.log; fails on a finding.
run() {
    mkdir -p "$corpus/$2"
    if ! "build-fuzz/fuzz/$2" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$findings/$1-" "$corpus/$2" 2>"build-fuzz/$1.log"; then
        echo "!! $1 found a fault: see build-fuzz/$1.log and $findings/"
        return 1
    fi
}

status=0
for harness in "${harnesses[@]}"; do
    if [ "$harness" = scanner_fuzzer ] && [ -z "${KORVID_SCAN_PATH:-}" ]; then
        # Once for each scan path, side by side; a path this processor lacks stops at once.
        echo "== $harness, ${seconds}s on each scan path"
        processes=()
        for path in plain sse2 avx2; do
            KORVID_SCAN_PATH=$path run "$harness-$path" "$harness" &
            processes+=($!)
        done
        for process in "${processes[@]}"; do
            wait "$process" || status=1
        done
        for path in plain sse2 avx2; do
            echo "   $path: $(grep -E '^stat::number_of_executed_units|^Done|cannot take' "build-fuzz/$harness-$path.log" | tail -n 1)"
        done
        continue
    fi
    echo "== $harness, ${seconds}s"
    run "$harness" "$harness" || status=1
    grep -E '^stat::number_of_executed_units|^Done' "build-fuzz/$harness.log" | tail -n 1
done
exit $status

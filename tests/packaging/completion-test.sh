#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the bash completion of korvid and korvid-count as bash-completion runs it, on partial command
# lines in a folder of sample files, and checks every option the programs' --help names is offered.
# Usage: completion-test.sh COMPLETION_FILE BASH_COMPLETION_SCRIPT KORVID_COUNT [KORVID]
set -uo pipefail
completion=$(realpath "$1")
framework=$2
korvidCount=$(realpath "$3")
korvid=${4:+$(realpath "$4")}

if [[ ! -f $framework ]]; then
    echo "bash-completion is not installed ($framework missing): apt-get install bash-completion" >&2
    exit 1
fi
# shellcheck disable=SC1090
source "$framework"
# shellcheck disable=SC1090
source "$completion"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
mkdir reports
touch march.html april.htm OLD.HTML notes.txt Korvid.ini traffic.png traffic.svg 'with space.html'

failures=0

# complete LINE: the words of LINE (a trailing space starts an empty word), then COMPREPLY, sorted,
# one per line.
complete_line() {
    local line=$1
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    local spec
    spec=$(complete -p "${COMP_WORDS[0]}")
    [[ $spec =~ -F\ ([^ ]+) ]] || return
    "${BASH_REMATCH[1]}" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

# expect LINE WORD...: the completion of LINE is exactly these words (none: nothing offered).
expect() {
    local line=$1
    shift
    local got wanted
    got=$(complete_line "$line")
    wanted=$(printf '%s\n' "$@" | sort)
    [[ $# -eq 0 ]] && wanted=""
    if [[ $got != "$wanted" ]]; then
        echo "FAIL: '$line'"
        echo "  expected: $(echo $wanted)"
        echo "  got:      $(echo $got)"
        failures=$((failures + 1))
    fi
}

# offers LINE WORD...: the completion of LINE holds at least these words.
offers() {
    local line=$1
    shift
    local got word
    got=$(complete_line "$line")
    for word in "$@"; do
        if ! grep -qxF -- "$word" <<<"$got"; then
            echo "FAIL: '$line' does not offer '$word' (offers: $(echo $got))"
            failures=$((failures + 1))
        fi
    done
}

reports=(march.html april.htm OLD.HTML 'with space.html' reports)

# korvid-count: options, reports, and the files its options take.
expect 'korvid-count --se' --settings
expect 'korvid-count --pl' --plan --plan-limit --plan-warn
expect 'korvid-count --a' --alert
expect 'korvid-count --hi' --history --history-file
expect 'korvid-count --forget' --forget --forget-all
expect 'korvid-count ' "${reports[@]}"
expect 'korvid-count --json ma' march.html
expect 'korvid-count --settings ' Korvid.ini reports
expect 'korvid-count --settings=' Korvid.ini reports
expect 'korvid-count --forget ' "${reports[@]}"
expect 'korvid-count --history-file ' "${reports[@]}" notes.txt Korvid.ini traffic.png traffic.svg
expect 'korvid-count --plan-limit '
expect 'korvid-count --period '
expect 'korvid-count --plan-warn '
expect 'korvid-count --what-if '
expect 'korvid-count --best-night '
expect 'korvid-count --best-night 6 ' "${reports[@]}"
expect 'korvid-count -- -'
expect 'korvid-count -- ' "${reports[@]}"

# korvid: the window's report, and the image then the report after --chart.
expect 'korvid --' --chart --chart-size --help --version
expect 'korvid ' "${reports[@]}"
expect 'korvid march.html '
expect 'korvid --chart ' traffic.png traffic.svg reports
expect 'korvid --chart tr' traffic.png traffic.svg
expect 'korvid --chart traffic.png ' "${reports[@]}"
expect 'korvid --chart traffic.png march.html '
expect 'korvid --chart-size 800x600 --chart ' traffic.png traffic.svg reports
expect 'korvid traffic.svg --chart ' "${reports[@]}"
expect 'korvid --chart-size ' 1200x800

# Every option the programs name in their help is offered.
offers_every_option_of_help() { # PROGRAM NAME
    local help option
    if ! help=$("$1" --help) || [[ -z $help ]]; then
        echo "FAIL: $1 --help"
        failures=$((failures + 1))
        return
    fi
    for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
        offers "$2 $option" "$option"
    done
}
offers_every_option_of_help "$korvidCount" korvid-count
[[ -n $korvid ]] && offers_every_option_of_help "$korvid" korvid

if ((failures > 0)); then
    echo "$failures completion case(s) failed"
    exit 1
fi
echo "completion: all cases passed"

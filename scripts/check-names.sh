#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the names in Korvid's code with clang-tidy's identifier-naming rule, on the compile
# commands of a build made before (scripts/build.sh plain):
#   check-names.sh [BUILD_FOLDER [FOLDER...]]
# checks the source files in the FOLDERs (src, tests and tools when none is named) and the
# project's headers they include. A file that includes a Qt header, and a source file whose own
# header does, follows Qt's rule (src/ui/.clang-tidy); every other file the core's (.clang-tidy).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
shift || true
if (($#)); then
    folders=("$@")
else
    folders=(src tests tools)
fi
command -v clang-tidy >/dev/null || {
    echo "check-names: clang-tidy is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# GCC's precompiled headers mean nothing to clang: the files are read with their own includes.
sed -E 's# -Winvalid-pch -include [^ "]*cmake_pch\.hxx##g' "$build/compile_commands.json" >"$work/compile_commands.json"

escape() { sed -e 's/[].[\\*^$()+?{}|]/\\&/g'; }
rootPattern=$(printf '%s' "$root" | escape)
folderPattern=$(printf '%s\n' "${folders[@]%/}" | escape | paste -sd '|')

mapfile -t qtFiles < <(grep -rlE '^#include <Q' src tests tools --include='*.h' --include='*.cpp' | sort)
declare -A usesQt=()
for file in "${qtFiles[@]}"; do
    usesQt[$file]=1
done

qtSources=()
coreSources=()
while read -r file; do
    file=${file#"$root/"}
    if [[ -n ${usesQt[$file]:-} || -n ${usesQt[${file%.cpp}.h]:-} ]]; then
        qtSources+=("$file")
    else
        coreSources+=("$file")
    fi
done < <(sed -nE 's#^ *"file": "('"$rootPattern"'/('"$folderPattern"')/[^"]*\.cpp)",?$#\1#p' "$work/compile_commands.json" |
    sort -u)
if ((${#qtSources[@]} + ${#coreSources[@]} == 0)); then
    echo "check-names: no source file of ${folders[*]} in $build/compile_commands.json" >&2
    exit 1
fi

# Qt's rule reaches only the headers that use Qt: the core headers a window includes keep theirs.
qtHeaders=$(printf '%s\n' "${qtFiles[@]}" | grep '\.h$' | escape | paste -sd '|')

tidy() { # tidy NAME CONFIG_OPTION HEADER_FILTER SOURCES...
    local name=$1 config=$2 headers=$3
    shift 3
    (($#)) || return 0
    # clang-tidy ends in failure on every finding: what it printed decides, below.
    printf '%s\n' "$@" | xargs -P "$(nproc)" -n 1 clang-tidy -p "$work" --quiet $config --header-filter="$headers" \
        >"$work/$name.out" 2>"$work/$name.err" || true
}
# Both at once, one file a process: the last files of one share the cores with the other.
tidy core "" "^$rootPattern/(src|tests|tools)/" "${coreSources[@]}" &
tidy qt "--config-file=src/ui/.clang-tidy" "^$rootPattern/($qtHeaders)$" "${qtSources[@]}" &
wait
cat "$work"/*.out >"$work/out.txt"
# A file it could not read at all (no compile command, a bad configuration) says so only here.
if grep -hE '^Error|^error:' "$work"/*.err; then
    exit 1
fi

# A header's finding comes once from every file that includes it.
grep -E '^/[^:]+:[0-9]+:[0-9]+: error: ' "$work/out.txt" | sed "s#^$root/##" | sort -u >"$work/errors.txt" || true
if [[ -s $work/errors.txt ]]; then
    cat "$work/errors.txt"
    echo "check-names: $(wc -l <"$work/errors.txt") names differ from the rule (.clang-tidy, src/ui/.clang-tidy)." >&2
    exit 1
fi
echo "check-names: the names in ${#coreSources[@]} core and ${#qtSources[@]} Qt source files of ${folders[*]} follow the rule."

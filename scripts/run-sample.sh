#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and opens the sample report in Korvid's window. Without a display
# the same result text is printed by korvid-count instead.
#
# The sample runs copies of the two programs from a folder of their own, build/sample/, with the
# sample settings beside them: a Korvid.ini beside a program makes it a portable copy, and one beside
# the built programs would change what the tests of the same build see. The settings are copied once,
# so that periods added in the sample window stay; the programs are copied on every run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh plain

report=examples/sample-report.html
sample=build/sample
mkdir -p "$sample"
# --remove-destination: a sample window still open keeps its program, and the copy still succeeds.
cp --remove-destination build/src/app/korvid build/src/cli/korvid-count "$sample/"
[ -e "$sample/Korvid.ini" ] || cp examples/Korvid.ini "$sample/Korvid.ini"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the window cannot open." >&2
    echo "The result text the window would show, from korvid-count:" >&2
    exec "$sample/korvid-count" "$report"
fi
exec "$sample/korvid" "$report"

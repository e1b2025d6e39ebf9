#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and opens the sample report in Korvid's window. The sample
# settings go beside the built program unless it has its own Korvid.ini already. Without a display
# the same result text is printed by korvid-count instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh plain

report=examples/sample-report.html
settings=build/src/app/Korvid.ini
[ -e "$settings" ] || cp examples/Korvid.ini "$settings"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the window cannot open." >&2
    echo "The result text the window would show, from korvid-count:" >&2
    exec build/src/cli/korvid-count --settings "$settings" "$report"
fi
exec build/src/app/korvid "$report"

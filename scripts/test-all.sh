#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the plain build, then everything again
# under AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer; between them, the
# names of the programs' code (scripts/check-names.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# The builds and the tests' settings (timeouts, the sanitizers' options) are in CMakePresets.json.
scripts/build.sh plain
# The README's other set-up command first, as a newcomer runs them: the sample must leave the build
# the tests see as it was (its programs and settings live in build/sample/). Without a display it
# prints the sample's result text, which is checked too.
sample=$(env -u DISPLAY -u WAYLAND_DISPLAY bash scripts/run-sample.sh 2>&1) &&
    grep -q '^Сумма = 657865 KB' <<<"$sample" ||
    { printf '%s\n' "$sample" >&2; echo "scripts/run-sample.sh failed" >&2; exit 1; }
ctest --preset plain -j "$(nproc)"
# The names of the programs' code (docs/STYLE.md); the tests' too would double its minute.
scripts/check-names.sh build src tools

scripts/build.sh sanitize
ctest --preset sanitize -j "$(nproc)"

echo "All tests passed."

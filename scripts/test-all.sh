#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: the plain build, then everything again
# under AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer, then the suites of the
# code that reads files on a second thread under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# The builds and the tests' settings (timeouts, the sanitizers' options) are in CMakePresets.json.
scripts/build.sh plain
ctest --preset plain -j "$(nproc)"

scripts/build.sh sanitize
ctest --preset sanitize -j "$(nproc)"

scripts/build.sh threads
export TSAN_OPTIONS=halt_on_error=1
build-threads/tests/platform_tests --gtest_brief=1
build-threads/tests/report_tests --gtest_brief=1
echo "All tests passed."

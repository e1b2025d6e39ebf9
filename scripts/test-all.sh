#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the plain build, then everything again
# under AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer, then the suites of the
# code that reads files on a second thread under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
scripts/build.sh build
ctest --test-dir build --output-on-failure --timeout 300 -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
scripts/build.sh build-sanitize -DKORVID_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build-sanitize --output-on-failure --timeout 600 -j "$(nproc)"

export TSAN_OPTIONS=halt_on_error=1
cmake -S . -B build-threads -G Ninja -DKORVID_SANITIZE_THREADS=ON -DKORVID_BUILD_UI=OFF -DCMAKE_BUILD_TYPE=Debug \
    >/dev/null
cmake --build build-threads --parallel "$(nproc)" --target platform_tests report_tests
build-threads/tests/platform_tests --gtest_brief=1
build-threads/tests/report_tests --gtest_brief=1
echo "All tests passed."

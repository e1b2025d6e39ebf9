#!/usr/bin/env bash
# Installs what is missing, builds, and counts the sample report with the sample settings.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
build/src/cli/korvid-count --settings examples/Korvid.ini examples/sample-report.html

#!/usr/bin/env bash
# Configures and builds one build folder: build.sh FOLDER [CMAKE OPTIONS...]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
shift
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$folder/CMakeCache.txt" ]; then
    cmake -S . -B "$folder" "${generator[@]}" "$@" >/dev/null
else
    cmake -S . -B "$folder" "$@" >/dev/null
fi
cmake --build "$folder" --parallel "$(nproc)"

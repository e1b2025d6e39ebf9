#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Korvid needs to build and test, when any is missing:
# install-deps.sh [MORE PACKAGES...] adds the packages a script needs for itself.
set -euo pipefail

packages=(
    cmake ninja-build g++ mold pkg-config clang-tidy
    libgtest-dev libgmock-dev libbenchmark-dev
    libsqlite3-dev nettle-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
    qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
    qt6-tools-dev qt6-l10n-tools
    fonts-dejavu-core
    qt6-translations-l10n
    bash-completion
    dbus
    "$@"
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

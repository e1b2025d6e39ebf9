#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package korvid_<version>_<arch>.deb in build-package/ from a release build, and
# checks it with the standard tools: desktop-file-validate on the desktop entry, appstreamcli on the
# AppStream metainfo, man on both manual pages, and lintian on the package (no error allowed); and
# that the bash completion is in it.
# Installs what is missing with apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."
# With what only this script needs: the packager's tools and the checkers.
scripts/install-deps.sh dpkg-dev file desktop-file-utils appstream lintian man-db

build=build-package
# Debian's hardening flags, all of them (immediate binding too), as dpkg-buildpackage would give them;
# the package preset takes CXXFLAGS, CPPFLAGS and LDFLAGS from the environment.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
scripts/build.sh package
rm -f "$build"/korvid_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/korvid_*.deb)

echo "== checking $deb"
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents/usr/share/applications/korvid.desktop"
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
for page in korvid korvid-count; do
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$contents/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$rendered" ] || { echo "man $page: $rendered" >&2; exit 1; }
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$contents/usr/share/man/man1/$page.1.gz" | grep -q "^NAME" ||
        { echo "man $page renders no page" >&2; exit 1; }
done
completions=$contents/usr/share/bash-completion/completions
[ -f "$completions/korvid" ] && [ "$(readlink "$completions/korvid-count")" = korvid ] ||
    { echo "the bash completion of korvid and korvid-count is missing" >&2; exit 1; }
# Warnings judged fine are kept visible; only errors fail the check.
lintian --fail-on error --allow-root --tag-display-limit 0 "$deb"
echo "== $deb: built and checked"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from debian/ with dpkg-buildpackage, as Debian builds its own programs,
# twice: from two copies of the tree in two folders, one after the other, and fails unless the two
# give the same bytes (diffoscope then says where they differ). Then checks the package with the
# standard tools: desktop-file-validate on the desktop entry, appstreamcli on the AppStream metainfo,
# man on both manual pages, and lintian -I --pedantic on the packages (no tag shown: those judged
# fine are overridden in debian/korvid.lintian-overrides, each with its reason); and that the bash
# completion and the icons are in it, that no program carries a RUNPATH, that libsqlite3-0 is
# depended on once and that Qt's translations are recommended.
# The packages are left in build-package/. Installs what is missing with apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."
# With what only this script needs: the packager's tools (dpkg-buildpackage refuses to build where
# build-essential is missing) and the checkers.
scripts/install-deps.sh build-essential debhelper dpkg-dev diffoscope-minimal file desktop-file-utils appstream \
    lintian man-db

out=build-package
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
debs=("korvid_${version}_${arch}.deb" "korvid-dbgsym_${version}_${arch}.deb")
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}

# The files of the tree as they stand, committed or not (but not those git ignores, such as the
# build folders), or every file but the build folders where the tree is no git clone.
tree_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
            if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
        done
    else
        find . -path './.git' -prune -o -path './build*' -prune -o -type f -print0 -o -type l -print0
    fi
}

# build NAME: copies the tree into build-package/NAME/korvid and builds the packages beside it.
build() {
    local folder=$out/$1
    mkdir -p "$folder/korvid"
    tree_files | xargs -0 cp -P --parents -t "$folder/korvid"
    echo "== building in $folder"
    if ! (cd "$folder/korvid" && dpkg-buildpackage -us -uc -b) >"$folder/build.log" 2>&1; then
        tail -n 40 "$folder/build.log" >&2
        echo "dpkg-buildpackage failed: see $folder/build.log" >&2
        exit 1
    fi
}

rm -rf "$out"
build first
build second
for deb in "${debs[@]}"; do
    if ! cmp -s "$out/first/$deb" "$out/second/$deb"; then
        echo "$deb differs between two builds of the same tree:" >&2
        diffoscope --text - "$out/first/$deb" "$out/second/$deb" | head -n 80 >&2 || true
        exit 1
    fi
done
echo "== two builds in two folders gave the same bytes"
for deb in "${debs[@]}"; do
    cp "$out/first/$deb" "$out/$deb"
done
deb=$out/${debs[0]}

echo "== checking $deb"
fail() {
    echo "$deb: $*" >&2
    exit 1
}
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents/usr/share/applications/korvid.desktop"
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
for page in korvid korvid-count; do
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$contents/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$rendered" ] || fail "man $page: $rendered"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$contents/usr/share/man/man1/$page.1.gz" | grep -q "^NAME" ||
        fail "man $page renders no page"
done
completions=$contents/usr/share/bash-completion/completions
[ -f "$completions/korvid" ] && [ "$(readlink "$completions/korvid-count")" = korvid ] ||
    fail "the bash completion of korvid and korvid-count is missing"
icons=$contents/usr/share/icons/hicolor
for size in 16 24 32 48 64 128 256; do
    file "$icons/${size}x$size/apps/korvid.png" | grep -q "PNG image data, $size x $size," ||
        fail "no $size-pixel icon"
done
[ -f "$icons/scalable/apps/korvid.svg" ] || fail "no scalable icon"
for program in "$contents"/usr/bin/*; do
    ! readelf -d "$program" | grep -Eq '\((RPATH|RUNPATH)\)' || fail "$(basename "$program") carries a RUNPATH"
done
depends=$(dpkg-deb -f "$deb" Depends)
[ "$(tr ',' '\n' <<<"$depends" | grep -c '^ *libsqlite3-0\b')" -eq 1 ] || fail "libsqlite3-0 not once in: $depends"
dpkg-deb -f "$deb" Recommends | grep -q '\bqt6-translations-l10n\b' || fail "qt6-translations-l10n not recommended"
lintian -I --pedantic --fail-on error,warning,info,pedantic --allow-root --tag-display-limit 0 "$out"/*.deb
echo "== $deb: built twice the same and checked"

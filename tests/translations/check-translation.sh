#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-translation.sh LUPDATE SOURCE_FOLDER TS_FILE [LUPDATE OPTION...]
# Fails when the sources hold a text the translation lacks, the translation keeps a text the sources
# no longer have, or a translation is left unfinished or empty; and when the .ts is not as lupdate
# writes it, so that `cmake --build build --target update_translations` changes nothing unseen.
set -euo pipefail
lupdate=$1 sources=$2 ts=$3
shift 3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/check.ts"
"$lupdate" -silent "$@" "$sources" -ts "$work/check.ts" >"$work/lupdate.log" 2>&1 || {
    cat "$work/lupdate.log" >&2
    exit 1
}

status=0
# Each message's source and translation, one record a message, for the report.
if grep -q -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>|<translation/>' "$work/check.ts"; then
    echo "$(basename "$ts"): texts without a finished translation, or no longer in the sources:" >&2
    awk '/<source>/ { source = $0; while (source !~ /<\/source>/ && (getline line) > 0) source = source "\n" line }
         /<translation/ && (/type="(unfinished|vanished|obsolete)"/ || /<translation><\/translation>|<translation\/>/) {
             print source; print $0 "\n" }' "$work/check.ts" >&2
    status=1
fi
if ! diff -u "$ts" "$work/check.ts" >"$work/diff.txt"; then
    echo "$(basename "$ts") is not as lupdate writes it for these sources:" >&2
    head -n 60 "$work/diff.txt" >&2
    echo "Run: cmake --build build --target update_translations, then translate what it marks unfinished." >&2
    status=1
fi
exit $status

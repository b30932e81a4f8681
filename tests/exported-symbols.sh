#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# SPDX-FileCopyrightText: 2026 The Orvane developers
# Fails when the library's dynamic symbol table holds anything but the
# classes and free functions that the public headers export, and the
# namespace's meta-object, or lacks one of the classes; and, given the
# recorded dump of the symbols, when it differs from it. The API changes only
# by additions: a symbol gone breaks applications built against the library,
# and a new one is recorded in the dump, whose diff then shows what was added.
#   exported-symbols.sh LIBRARY PUBLIC_HEADER_DIR [DUMP]
set -euo pipefail
library=$1
headers=$2
dump=${3:-}

classes=$(sed -n 's/^class ORVANE_EXPORT \([A-Za-z_][A-Za-z0-9_]*\).*/\1/p' "$headers"/*.h | sort -u)
[ -n "$classes" ] || { echo "no exported class declared in $headers" >&2; exit 1; }
symbols=$(nm --dynamic --defined-only --demangle "$library" | cut -d' ' -f3-)
# Exported free functions, declared on one line: "ORVANE_EXPORT QDebug operator<<(...);".
functions=$(sed -n 's/^ORVANE_EXPORT .*[ &*]\([A-Za-z_][A-Za-z0-9_]*\|operator[^ (]*\)(.*/\1/p' "$headers"/*.h | sort -u)
allowed="^((typeinfo|typeinfo name|vtable) for )?Orvane::($(paste -sd'|' <<<"$classes"))(::|$)"
if [ -n "$functions" ]; then
    allowed="$allowed|^Orvane::($(sed 's/[][\\.*^$+?(){}|]/\\&/g' <<<"$functions" | paste -sd'|'))\\("
fi
if grep -q '^Q_NAMESPACE_EXPORT(ORVANE_EXPORT)' "$headers"/*.h; then
    allowed="$allowed|^Orvane::staticMetaObject$"
fi

status=0
unexpected=$(grep -Ev "$allowed" <<<"$symbols" || true)
if [ -n "$unexpected" ]; then
    echo "$library exports symbols outside the public classes:" >&2
    echo "$unexpected" >&2
    status=1
fi
for class in $classes; do
    if ! grep -q "^Orvane::$class::" <<<"$symbols"; then
        echo "$library exports nothing of the public class Orvane::$class" >&2
        status=1
    fi
done
if [ -n "$dump" ]; then
    current=$(LC_ALL=C sort -u <<<"$symbols")
    removed=$(LC_ALL=C comm -23 "$dump" <(cat <<<"$current"))
    added=$(LC_ALL=C comm -13 "$dump" <(cat <<<"$current"))
    if [ -n "$removed" ]; then
        echo "$library no longer exports these symbols of $dump:" >&2
        echo "$removed" >&2
        status=1
    fi
    if [ -n "$added" ]; then
        echo "$library exports symbols that $dump does not record; add them:" >&2
        echo "$added" >&2
        status=1
    fi
fi
[ $status -eq 0 ] && echo "$(wc -l <<<"$symbols") exported symbols, all of $(wc -w <<<"$classes") public classes"
exit $status

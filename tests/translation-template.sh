#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# SPDX-FileCopyrightText: 2026 The Orvane developers
# Checks that the translation template is well formed and goes through a
# translator's round: msginit starts a translation from it, msgmerge updates
# that translation against it, and the result compiles.
#   translation-template.sh POT
set -euo pipefail
pot=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Quiet unless it fails: the template's header keeps the placeholders for the
# translator's fields, which msgfmt warns about.
if ! output=$(msgfmt --check --output-file=/dev/null "$pot" 2>&1); then
    echo "$output" >&2
    exit 1
fi
msginit --no-translator --locale=de --input="$pot" --output-file="$work/de.po" >/dev/null 2>&1
msgmerge --quiet --update --backup=off "$work/de.po" "$pot"
msgfmt --check --output-file=/dev/null "$work/de.po"
echo "$pot: $(grep -c '^msgid ' "$pot") messages, header included"

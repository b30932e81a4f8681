#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# SPDX-FileCopyrightText: 2026 The Orvane developers
# Checks every translation listed in LINGUAS against the current template:
# it compiles, every message is translated and none is fuzzy, it holds
# exactly the template's messages, and its header names its language and
# that language's plural rule.
#   shipped-translations.sh POT PO_DIR
set -euo pipefail
pot=$1
podir=$2
export LC_ALL=C # msgfmt's statistics in English, to be read below

# The plural rule of each language we ship, as gettext's msginit writes it.
declare -A plural_forms=(
    [de]='nplurals=2; plural=(n != 1);'
    [fr]='nplurals=2; plural=(n > 1);'
    [pl]='nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);'
)

# header_field PO NAME: the value of one header field, without its "\n".
header_field() {
    msgcat --no-wrap "$1" | sed -n "s/^\"$2: \(.*\)\\\\n\"\$/\1/p" | head -n 1
}

failed=0
# fail TEXT: reports the first lines of TEXT for the current file.
fail() {
    echo "$po: $*" | head -n 12 >&2
    failed=1
    ok=0
}

languages=$(grep -v '^#' "$podir/LINGUAS" || true)
for language in $languages; do
    po=$podir/$language.po
    ok=1
    if ! statistics=$(msgfmt --check --statistics --output-file=/dev/null "$po" 2>&1); then
        fail "$statistics"
        continue
    fi
    # All translated reads "N translated messages." and nothing else.
    grep -qxE '[0-9]+ translated messages?\.' <<<"$statistics" || fail "$statistics"
    if ! missing=$(msgcmp "$po" "$pot" 2>&1); then
        fail "lacks messages of the template:"$'\n'"$missing"
    fi
    if ! extra=$(msgcmp --use-untranslated "$pot" "$po" 2>&1); then
        fail "has messages the template no longer has:"$'\n'"$extra"
    fi
    [ "$(header_field "$po" Language)" = "$language" ] || fail "header says Language: $(header_field "$po" Language)"
    expected=${plural_forms[$language]:-}
    if [ -z "$expected" ]; then
        fail "no plural rule known for '$language': add it to ${BASH_SOURCE[0]}"
    elif [ "$(header_field "$po" Plural-Forms)" != "$expected" ]; then
        fail "header says Plural-Forms: $(header_field "$po" Plural-Forms), not $expected"
    fi
    [ "$ok" -eq 1 ] && echo "$po: $statistics"
done
exit "$failed"

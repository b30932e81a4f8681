#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# SPDX-FileCopyrightText: 2026 The Orvane developers
# Fails when a relative link or image of the Markdown pages (the README,
# ARCHITECTURE.md, CHANGELOG.md and docs/*.md) leads to no file of the tree.
# Links in code are not links; addresses with a scheme are not checked.
#   doc-links.sh SOURCE_DIR
set -euo pipefail
cd "$1"
status=0
links=0
for page in README.md ARCHITECTURE.md CHANGELOG.md docs/*.md; do
    [ -f "$page" ] || continue
    # Prints LINE TARGET for each inline link, image and link definition
    # outside fenced and indented code and code spans.
    while read -r line target; do
        links=$((links + 1))
        case $target in
        [a-zA-Z]*:*) continue ;; # https:, mailto:
        '#'*) continue ;;        # within the page
        esac
        path=${target%%#*}
        path=${path%%\?*}
        if [ ! -e "$(dirname "$page")/$path" ]; then
            echo "doc-links: $page:$line: no $path" >&2
            status=1
        fi
    done < <(awk '
        /^ ? ? ?```/ { fence = !fence; next }
        fence || /^(    |\t)/ { next }
        {
            text = $0
            gsub(/``[^`]+``/, "", text)
            gsub(/`[^`]*`/, "", text)
            if (match(text, /^ ? ? ?\[[^]]+\]: *[^ ]+/)) {
                definition = substr(text, RSTART, RLENGTH)
                sub(/^ ? ? ?\[[^]]+\]: */, "", definition)
                print NR, definition
            }
            while (match(text, /\]\([^) ]+/)) {
                print NR, substr(text, RSTART + 2, RLENGTH - 2)
                text = substr(text, RSTART + RLENGTH)
            }
        }' "$page")
done
[ $status -eq 0 ] && echo "doc-links: $links links, every relative one leads to a file"
exit $status

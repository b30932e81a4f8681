#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# SPDX-FileCopyrightText: 2026 The Orvane developers
# Fails when a file of the tree (tracked, or new and not ignored) does not
# start with the licence and copyright lines, after a shebang if it has one.
# Prose, the licence texts, images and test data are left out.
#   spdx-headers.sh SOURCE_DIR
set -euo pipefail
cd "$1"
status=0
while IFS= read -r -d '' file; do
    case $file in
    *.md | LICENSES/* | *.png | tests/data/* | fuzz/corpus/*) continue ;;
    esac
    [ -f "$file" ] || continue # deleted in the working tree
    mapfile -t top < <(head -n 3 -- "$file")
    first=0
    [[ ${top[0]:-} == '#!'* ]] && first=1
    if [[ ${top[first]:-} != *'SPDX-License-Identifier: LGPL-2.1-or-later'* ||
        ${top[first + 1]:-} != *'SPDX-FileCopyrightText: '* ]]; then
        echo "spdx-headers: $file does not start with the SPDX-License-Identifier and SPDX-FileCopyrightText lines" >&2
        status=1
    fi
done < <(git ls-files -z --cached --others --exclude-standard)
[ $status -eq 0 ] && echo "spdx-headers: every source file names its licence and copyright"
exit $status

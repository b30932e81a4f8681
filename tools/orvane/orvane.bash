# SPDX-License-Identifier: LGPL-2.1-or-later
# SPDX-FileCopyrightText: 2026 The Orvane developers
# bash completion for orvane: options, category names after --list, and the
# names and symbols of units at any other word, as the tool itself lists them
# (in the user's language) with its internal option --complete.

_orvane()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local tool=${COMP_WORDS[0]} kind=units
    case $prev in
    --precision | --max-age) return ;;
    --list) kind=categories ;;
    esac
    [[ $cur == -* ]] && kind=options
    local IFS=$'\n' word
    COMPREPLY=()
    # A name with spaces ("nautical mile") is offered as one word.
    for word in $("$tool" --complete "$kind" -- "$cur" 2>/dev/null </dev/null); do
        COMPREPLY+=("${word// /\\ }")
    done
}
complete -F _orvane orvane

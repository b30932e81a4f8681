# SPDX-License-Identifier: LGPL-2.1-or-later
# SPDX-FileCopyrightText: 2026 The Orvane developers
# bash completion for orvane: options, category names after --list, and the
# names and symbols of units at any other word, as the tool itself lists them
# (in the user's language, its own names first) with its internal option --complete.

# The text of a word as typed, without the backslashes and quotes that
# protect it: "Elektrische\ S" is "Elektrische S".
_orvane_unquoted()
{
    local typed=$1 text= quote= c i
    for ((i = 0; i < ${#typed}; i++)); do
        c=${typed:i:1}
        if [[ $quote == "'" ]]; then
            [[ $c == "'" ]] && quote= || text+=$c
        elif [[ $c == '\' ]]; then
            ((++i))
            text+=${typed:i:1}
        elif [[ -n $quote ]]; then
            [[ $c == '"' ]] && quote= || text+=$c
        elif [[ $c == "'" || $c == '"' ]]; then
            quote=$c
        else
            text+=$c
        fi
    done
    printf '%s' "$text"
}

_orvane()
{
    local typed=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local tool=${COMP_WORDS[0]} kind=units cur
    case $prev in
    --precision | --max-age | --date) return ;;
    --list) kind=categories ;;
    esac
    cur=$(_orvane_unquoted "$2")
    [[ $cur == -* ]] && kind=options
    local words word quoted
    mapfile -t words < <("$tool" --complete "$kind" -- "$cur" 2>/dev/null </dev/null)
    COMPREPLY=()
    for word in "${words[@]}"; do
        if [[ $typed == [\"\']* ]]; then
            # Inside the quote the user opened, which bash closes.
            COMPREPLY+=("$word")
        else
            # One shell word whatever it holds: "dB(W)", "US-Gallone (flüssig)", '"'.
            printf -v quoted '%q' "$word"
            COMPREPLY+=("$quoted")
        fi
    done
}
complete -o nosort -F _orvane orvane

#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# SPDX-FileCopyrightText: 2026 The Orvane developers
# Installs a build into a temporary prefix, moves the installed tree to
# another directory, and uses it from there as an application would: the
# tool, the example with CMake, the example as a one-file program with
# pkg-config, the QML module and the Qt Quick example, the library's
# exported symbols, and a translated run.
#   package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The runs below compare output in the source texts and C number formats.
export LC_ALL=C.UTF-8 LANGUAGE=

# expect LINE COMMAND...: runs COMMAND and fails unless LINE is one of its output lines.
expect() {
    local line=$1 output
    shift
    output=$("$@")
    if ! grep -qxF -e "$line" <<<"$output"; then
        echo "package: '$*' printed no line '$line' but:" >&2
        echo "$output" >&2
        exit 1
    fi
}

cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
prefix=$work/moved
if grep -rlF "$work/installed" "$prefix"; then
    echo "package: the files above name the directory they were installed to" >&2
    exit 1
fi
libdir=$prefix/$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")

expect "3.10686 miles" "$prefix/bin/orvane" 5 km mi
expect "60 minutes" bash -c 'printf "5 km mi\n1 h min\n" | "$1"' - "$prefix/bin/orvane"

# The man page, written from the tool's help and the phrase grammar.
man=$prefix/share/man/man1/orvane.1
for part in '^\.TH ORVANE "1"' '^\.SH "QUANTITY PHRASES"' '^\.SH "EXIT STATUS"' '^\.SH ENVIRONMENT' \
    '^\.SH FILES' '^\.SH "SEE ALSO"' 'precision' 'connector' '1½ cups' '5′10″'; do
    grep -q -- "$part" "$man" || { echo "package: $man lacks '$part'" >&2; exit 1; }
done
if grep -n -e '<code>' -e '&quot;' -e '??' "$man"; then
    echo "package: $man shows HTML or lost characters, above" >&2
    exit 1
fi
# The translated pages, from the translated help and the page's text in the language.
for page in 'de UMGEBUNG Zeigt das Ergebnis mit dem Einheitenzeichen' \
    'fr ENVIRONNEMENT Affiche le résultat avec le symbole' 'pl ŚRODOWISKO Pokazuje wynik z symbolem'; do
    read -r language section help <<<"$page"
    translated=$prefix/share/man/$language/man1/orvane.1
    grep -q "^\.SH $section" "$translated" && grep -qF "$help" "$translated" ||
        { echo "package: $translated lacks '$section' or '$help'" >&2; exit 1; }
done
if command -v man >/dev/null; then
    expect "QUANTITY PHRASES" bash -c 'MANWIDTH=80 man -l "$1" 2>/dev/null | sed "s/^ *//"' - "$man"
fi

# The bash completion, asking the moved tool it was given as the command word.
completion=$prefix/share/bash-completion/completions/orvane
complete_words() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        _orvane orvane "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"; printf "%s\n" "${COMPREPLY[@]}"' \
        - "$completion" "$prefix/bin/orvane" "$@"
}
expect "kilometers" complete_words 5 kilom
expect "kilometers\ per\ hour" complete_words 5 kilom
expect "dB\(W\)" complete_words 5 'dB\('
expect "nautical\ miles" complete_words 5 km nautical
expect "Length" complete_words --list len
expect "--precision" complete_words 5 km --prec
# A conversion loads neither the download module nor anything only it needs:
# QtNetwork and what QtNetwork alone pulls in (Kerberos, GSSAPI, brotli, ...).
needed() { ldd "$1" | awk '$2 == "=>" { print $1 }' | sort -u; }
download_only=$(comm -23 <(needed "$libdir/orvane6-download.so") \
    <({ needed "$libdir/liborvane.so.6"; echo liborvane.so.6; } | sort -u))
if ! grep -qx 'libQt6Network\.so\.6' <<<"$download_only"; then
    echo "package: the download module does not need QtNetwork beyond the library:" $download_only >&2
    exit 1
fi
loaded=$(LD_DEBUG=files "$prefix/bin/orvane" 5 km mi 2>&1 >/dev/null)
if grep -F -e orvane6-download.so -e /proc/self/fd/ \
    $(sed 's/^/-e file=/' <<<"$download_only") <<<"$loaded"; then
    echo "package: a conversion loaded the libraries above" >&2
    exit 1
fi

# The download module, loaded from beside the moved library by an update
# that needs a request (refused before any is made, so the update fails).
# The loader maps a checked copy of the file, whose name tells nothing: the
# library's debug log names the file the copy was read from, and the
# loader's log shows that the copy's code ran.
loaded=$(XDG_DATA_HOME="$work/none" ORVANE_RATES_URL=http://127.0.0.1:9/ LD_DEBUG=files \
    QT_LOGGING_RULES=tessel.orvane.debug=true "$prefix/bin/orvane" --update-rates 2>&1 >/dev/null || true)
if ! grep -qF "update loaded the download module $libdir/orvane6-download.so" <<<"$loaded" ||
    ! grep -qE "calling init: /proc/self/fd/[0-9]+$" <<<"$loaded"; then
    echo "package: the moved tool did not load the download module from $libdir" >&2
    exit 1
fi

# The shipped catalogues, found beside the moved library: no data location
# holds one for this run.
for language in $(grep -v '^#' "$source/po/LINGUAS"); do
    if [ ! -f "$prefix/share/locale/$language/LC_MESSAGES/orvane6.mo" ]; then
        echo "package: no $language catalogue installed in $prefix/share/locale" >&2
        exit 1
    fi
done
expect "3.10686 Meilen" env LANGUAGE=de XDG_DATA_HOME="$work/none" XDG_DATA_DIRS="$work/none" \
    "$prefix/bin/orvane" 5 Kilometer mi

cmake -S "$source/examples/convert" -B "$work/example" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/example" >/dev/null
expect "5 kilometers = 3.10686 miles" "$work/example/orvane-example" 5 km mi
expect $'  mi\tmiles' "$work/example/orvane-example" 5 km mi

# The licence: its text, and the package metadata naming it.
docdir=$prefix/$(sed -n 's/^CMAKE_INSTALL_DATAROOTDIR:PATH=//p' "$build/CMakeCache.txt")/doc/orvane6
cmp -s "$source/LICENSES/LGPL-2.1-or-later.txt" "$docdir/LICENSES/LGPL-2.1-or-later.txt" ||
    { echo "package: $docdir/LICENSES lacks the licence text" >&2; exit 1; }
for file in pkgconfig/orvane6.pc cmake/Orvane6/Orvane6Config.cmake cmake/Orvane6/Orvane6ConfigVersion.cmake; do
    grep -q 'LGPL-2\.1-or-later' "$libdir/$file" || { echo "package: $libdir/$file names no licence" >&2; exit 1; }
done

export PKG_CONFIG_PATH=$libdir/pkgconfig
# shellcheck disable=SC2046 # the flags are meant to be split
"${CXX:-c++}" -std=c++17 -o "$work/example-pkgconfig" "$source/examples/convert/main.cpp" \
    $(pkg-config --cflags --libs orvane6)
expect "1 hour = 60 minutes" env LD_LIBRARY_PATH="$libdir" "$work/example-pkgconfig" 1 h min

# A program built against the moved tree sees another process replace the
# cache file (here the shell's mv), each time within seconds: ratesChanged,
# the new day and new results.
# shellcheck disable=SC2046
"${CXX:-c++}" -std=c++17 -fPIC -o "$work/installedrates" "$source/tests/installedrates.cpp" \
    $(pkg-config --cflags --libs orvane6)
cache_dir=$work/rates/installedrates/liborvane
mkdir -p "$cache_dir"
# waitfor LINE: waits up to 5 s for LINE in the program's output.
waitfor() {
    local tries=0
    until grep -qxF "$1" "$work/rates.out"; do
        tries=$((tries + 1))
        if [ $tries -gt 50 ]; then
            echo "package: the installed library did not report '$1' within 5 s but:" >&2
            cat "$work/rates.out" >&2
            exit 1
        fi
        sleep 0.1
    done
}
# replace DAY RATE: the sample document of DAY with the dollar at RATE, renamed over the cache.
replace() {
    sed -e "s/time='2026-12-18'/time='$1'/" -e "s/currency='USD' rate='1.1718'/currency='USD' rate='$2'/" \
        "$source/tests/data/eurofxref-daily-sample.xml" >"$cache_dir/currency.xml.new"
    mv "$cache_dir/currency.xml.new" "$cache_dir/currency.xml"
}
XDG_DATA_HOME=$work/rates ORVANE_NO_DOWNLOAD=1 LD_LIBRARY_PATH="$libdir" "$work/installedrates" >"$work/rates.out" &
watcher=$!
waitfor watching
replace 2026-12-18 1.1718
waitfor "2026-12-18 11.718"
replace 2026-12-21 1.25
waitfor "2026-12-21 12.5"
wait $watcher || { echo "package: the rates program failed" >&2; exit 1; }

# The QML module from the moved tree, found through the directory the CMake
# package and the pkg-config file name: Qt's own QML directory relative to the
# prefix, which an install to Qt's prefix puts on every engine's import path.
qt_prefix=$(qtpaths6 --query QT_INSTALL_PREFIX)
qt_qml=$(qtpaths6 --query QT_INSTALL_QML)
qmldir=$(pkg-config --variable=qmlimportdir orvane6)
[ "$(realpath "$qmldir")" = "$(realpath "$prefix/${qt_qml#"$qt_prefix"/}")" ] ||
    { echo "package: qmlimportdir is $qmldir, not Qt's QML directory under the prefix" >&2; exit 1; }
[ -f "$qmldir/Orvane/qmldir" ] || { echo "package: no module Orvane in $qmldir" >&2; exit 1; }
# The CMake package exports the plugin as a target, at its installed path.
mkdir -p "$work/plugintarget"
cat >"$work/plugintarget/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.21)
project(plugintarget LANGUAGES CXX)
find_package(Orvane6 REQUIRED)
get_target_property(plugin Orvane6::QmlPlugin LOCATION)
file(REAL_PATH "${Orvane6_QML_IMPORT_PATH}/Orvane/liborvaneqml.so" expected)
if(NOT EXISTS "${plugin}" OR NOT EXISTS "${expected}")
    message(FATAL_ERROR "Orvane6::QmlPlugin is ${plugin}, not ${expected}")
endif()
file(REAL_PATH "${plugin}" plugin)
if(NOT plugin STREQUAL expected)
    message(FATAL_ERROR "Orvane6::QmlPlugin is ${plugin}, not ${expected}")
endif()
EOF
cmake -S "$work/plugintarget" -B "$work/plugintarget/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null ||
    { echo "package: the CMake package has no target for the QML plugin" >&2; exit 1; }
QML_IMPORT_PATH=$qmldir ORVANE_INSTALLED_LIBDIR=$libdir QT_QPA_PLATFORM=offscreen "$build/tests/tst_installedqml" >/dev/null ||
    { echo "package: the QML module does not load from the moved tree" >&2; exit 1; }
cmake -S "$source/examples/quick-converter" -B "$work/quick" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/quick" >/dev/null
QT_QPA_PLATFORM=offscreen "$work/quick/quick-converter" --screenshot "$work/quick.png"
[ "$(head -c 8 "$work/quick.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    { echo "package: quick-converter rendered no PNG" >&2; exit 1; }
QML_IMPORT_PATH=$qmldir QT_QPA_PLATFORM=offscreen ORVANE_NO_DOWNLOAD=1 "$build/tests/tst_quickconverter" >/dev/null ||
    { echo "package: the Qt Quick example fails on the moved tree" >&2; exit 1; }

soname=$(objdump -p "$libdir/liborvane.so" | awk '$1 == "SONAME" { print $2 }')
if [ "$soname" != liborvane.so.6 ] || [ ! -e "$libdir/$soname" ]; then
    echo "package: the development link liborvane.so names '$soname', not the installed liborvane.so.6" >&2
    exit 1
fi
"$source/tests/exported-symbols.sh" "$libdir/$soname" "$prefix/include/orvane" "$source/tests/data/exported-symbols.txt"
echo "package: the installed tree works after a move"

#!/usr/bin/env bash
# Sets up, builds and runs Orvane on Debian 12.
#   ./build.sh demo       install what is missing, build, run "orvane 5 km mi"
#   ./build.sh test       install what is missing, build, run the test suite
#   ./build.sh sanitize   the same with AddressSanitizer and UndefinedBehaviorSanitizer
#   ./build.sh package    install into a temporary prefix, move it, build the example against it;
#                         check the exported symbols, the translation template and the API reference
# An existing build directory is reused, so a second run only rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ qt6-base-dev gettext openssl)

install_missing_packages() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "build.sh: run as root to install ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build DIR [cmake options...]
build() {
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja "$@"
    fi
    cmake --build "$dir"
}

run_tests() {
    ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
}

case "${1:-}" in
demo)
    install_missing_packages
    build build
    build/bin/orvane 5 km mi
    ;;
test)
    install_missing_packages
    build build
    run_tests build
    ;;
sanitize)
    install_missing_packages
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 run_tests build-sanitize
    ;;
package)
    packages+=(pkg-config doxygen)
    install_missing_packages
    build build
    cmake build >/dev/null # finds Doxygen if it came after the first configure
    cmake --build build --target docs
    tests/translation-template.sh build/orvane6.pot
    tests/package.sh build
    ;;
*)
    echo "usage: $0 demo|test|sanitize|package" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Sets up, builds and runs Orvane on Debian 12.
#   ./build.sh demo       install what is missing, build, run "orvane 5 km mi"
#   ./build.sh test       install what is missing, build, run the test suite
#   ./build.sh sanitize   the same with AddressSanitizer and UndefinedBehaviorSanitizer
#   ./build.sh bench      the benchmarks beside UDUNITS-2 and their summary table;
#                        --smoke runs each once (CI), other arguments go to Google Benchmark
# An existing build directory is reused, so a second run only rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ qt6-base-dev gettext)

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
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-sanitize
    ;;
bench)
    packages+=(libbenchmark-dev libudunits2-dev)
    install_missing_packages
    build build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DORVANE_BUILD_BENCHMARKS=ON
    build-bench/bin/orvane-bench "${@:2}"
    ;;
*)
    echo "usage: $0 demo|test|sanitize|bench [--smoke]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# SPDX-FileCopyrightText: 2026 The Orvane developers
# Sets up, builds and runs Orvane on Debian 12.
#   ./build.sh demo       install what is missing, build, run "orvane 5 km mi"
#   ./build.sh test       install what is missing, build, run the test suite
#   ./build.sh sanitize   the same with AddressSanitizer and UndefinedBehaviorSanitizer
#   ./build.sh package    install into a temporary prefix, move it, run the tool (also translated)
#                         and build the examples against it; check the exported symbols, the
#                         translation template and the API reference
#   ./build.sh fuzz       build the libFuzzer targets with clang and run each for
#                         FUZZ_SECONDS (default 60); fails on any finding
#   ./build.sh tsan       the concurrency tests under ThreadSanitizer
#   ./build.sh lint       clang-tidy over the sources and tests, and clang-format over the
#                         lines that the last commit changed
#   ./build.sh bench      the benchmarks beside UDUNITS-2 and libqalculate and their summary table;
#                        --smoke runs each once (CI), other arguments go to Google Benchmark
# An existing build directory is reused, so a second run only rebuilds what changed;
# it is configured afresh when the options build.sh gives it have changed.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ qt6-base-dev gettext openssl help2man libedit-dev locales
    qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-templates
    qml6-module-qtquick-window qml6-module-qttest)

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

# build DIR [cmake options...]: configures DIR afresh when it has no build
# yet or was configured with other options, which it keeps in a stamp file,
# so that a changed option never leaves the old one in the cache.
build() {
    local dir=$1
    shift
    local stamp=$dir/.build-options options
    options=$(printf '%s\n' "$@")
    if [ ! -f "$dir/build.ninja" ] || [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$options" ]; then
        cmake --fresh -S . -B "$dir" -G Ninja "$@"
        printf '%s\n' "$options" >"$stamp"
    fi
    cmake --build "$dir"
}

run_tests() {
    ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
}

# run_fuzzer TARGET: runs one fuzz target from its committed seeds and the
# corpus it grew in earlier runs. A crash, leak, sanitizer report, time-out or
# excess memory stops it and leaves the reproducer in build-fuzz/artifacts/TARGET/.
run_fuzzer() {
    local target=$1
    local corpus=build-fuzz/corpus/$target artifacts=build-fuzz/artifacts/$target/ log=build-fuzz/$target.log
    mkdir -p "$corpus" "$artifacts"
    echo "Fuzzing $target for ${FUZZ_SECONDS:-60} s"
    if ! LC_ALL=C.UTF-8 LANGUAGE= UBSAN_OPTIONS=print_stacktrace=1 "build-fuzz/fuzz/${target}_fuzzer" \
        -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 80 "$log"
        echo "build.sh: $target failed; its reproducer is in $artifacts, the whole log in $log" >&2
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units)' "$log"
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
    tests/reference.sh build
    tests/translation-template.sh build/orvane6.pot
    tests/package.sh build
    ;;
fuzz)
    packages+=(clang-14 libclang-rt-14-dev)
    install_missing_packages
    build build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DORVANE_FUZZ=ON -DBUILD_TESTING=OFF
    for target in ratetable lookup value render query definitions history httpresponse; do
        run_fuzzer "$target"
    done
    ;;
lint)
    packages+=(clang-tidy-14 clang-format-14 git)
    install_missing_packages
    build build
    mkdir -p build/tidy
    run-clang-tidy-14 -p build -quiet "^$PWD/(src|tools|tests)/" >build/tidy/report.txt 2>&1 || {
        grep -E '(error|warning):' build/tidy/report.txt | sort -u
        echo "build.sh: clang-tidy reported the findings above" >&2
        exit 1
    }
    # The tree keeps its hand-laid tables, so only the lines a commit changes
    # are held to .clang-format: those of the last one, or of a merge's
    # other side.
    if git rev-parse -q --verify HEAD^ >/dev/null; then
        layout=$(git clang-format-14 --diff --extensions cpp,h HEAD^ -- include src tools tests bench fuzz examples)
        case "$layout" in
        "" | "no modified files to format" | "clang-format did not modify any files") ;;
        *)
            printf '%s\n' "$layout"
            echo "build.sh: lines changed since HEAD^ are not laid out as .clang-format says" >&2
            exit 1
            ;;
        esac
    fi
    ;;
tsan)
    install_missing_packages
    build build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer"
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp" \
        ctest --test-dir build-tsan -L threads --output-on-failure -j "$(nproc)"
    ;;
bench)
    packages+=(libbenchmark-dev libudunits2-dev libqalculate-dev)
    install_missing_packages
    build build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DORVANE_BUILD_BENCHMARKS=ON
    build-bench/bin/orvane-bench "${@:2}"
    ;;
*)
    echo "usage: $0 demo|test|sanitize|package|fuzz|tsan|lint|bench [--smoke]" >&2
    exit 2
    ;;
esac

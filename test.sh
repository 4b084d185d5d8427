#!/usr/bin/env bash
# Builds everything and runs every test, checks a release build's installation, runs the
# core's tests built for Windows under wine, then runs the tests again built with
# AddressSanitizer and UndefinedBehaviorSanitizer.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

# The Windows cross-compiler and wine run the core's tests as a Windows program.
./scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 clang-format
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The code as .clang-format lays it out.
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
# Every text of the code translated into each of the program's languages.
./scripts/translations.sh --check

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALA_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# What a user installs: a release build, installed into a scratch folder and checked.
./scripts/install-test.sh

# The Qt-free core and its tests built for Windows and run under wine, so that a call that
# exists only on Linux fails here at once. Wine keeps its own prefix inside the build.
cmake -S . -B build-windows-core -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVALA_GUI=OFF -DKORVALA_WERROR=ON \
      -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
cmake --build build-windows-core -j "$jobs"
WINEPREFIX="$PWD/build-windows-core/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" ctest --test-dir build-windows-core --output-on-failure

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVALA_SANITIZE=ON -DKORVALA_WERROR=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

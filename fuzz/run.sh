#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for the given number of
# seconds (default 60), growing its corpus in build-fuzz/corpus. A crash stops the run
# and leaves the input beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
./scripts/install-deps.sh clang libclang-rt-14-dev
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVALA_FUZZ=ON -DKORVALA_GUI=OFF \
    > /dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_database fuzz_link fuzz_portconfig fuzz_clock fuzz_csv
for target in database link portconfig clock csv; do
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    echo "== fuzz_$target: $seconds s" >&2
    (cd build-fuzz && "./fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        "corpus/$target" "../fuzz/corpus/$target" 2>&1 | tail -n 12)
done

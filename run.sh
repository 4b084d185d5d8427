#!/usr/bin/env bash
# Starts PCKorvala against the built-in emulated clock: builds what is needed, serves a
# sample clock on a pseudo-terminal, points "./port.cfg" of a demo folder at it and starts
# the program there. Without a display it reads the emulated clock with kvrtool and prints
# what the four pages would show.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$(nproc)" --target pckorvala kvrtool korvala-clock

demo="$root/demo"
mkdir -p "$demo"
# The clock keeps its memory in the demo folder, so what the program writes into it stays.
"$root/build/korvala-clock" --sample --memory "$demo/clock.mem" > "$demo/clock.path" &
clock_pid=$!
trap 'kill "$clock_pid" 2>/dev/null || true; wait "$clock_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$demo/clock.path" ] && break; sleep 0.1; done
device=$(head -n 1 "$demo/clock.path")
[ -n "$device" ] || { echo "Emulowany zegar nie wystartował." >&2; exit 1; }
printf '[ComPort1]\nPort=%s\nBaudRate=38400\nStopBits=1\nDataBits=8\nParity=None\nFlowControl=None\n' \
    "$device" > "$demo/port.cfg"
echo "Emulowany zegar Korvala: $device" >&2

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    (cd "$demo" && "$root/build/pckorvala")
else
    echo "Brak ekranu: okno programu potrzebuje ekranu (DISPLAY). Odczytuję zegar programem kvrtool:" >&2
    "$root/build/kvrtool" read --port "$device" "$demo/zegar.kvr"
    "$root/build/kvrtool" show "$demo/zegar.kvr"
fi

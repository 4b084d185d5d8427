#!/usr/bin/env bash
# Times a whole read ("Zegar -> PC", all areas) and a whole write ("PC -> Zegar") of the
# Windows kvrtool.exe under wine and of the Linux kvrtool, side by side in one run, against
# the same emulated clock answering at the line's pace (38400 baud); RUNS rounds (3), the
# order alternating. Prints each time, the ratio of the medians, and the median and the
# longest round trip of the exchanges (command sent to reply in) of each build, by the
# line's own log. LOAD=1 keeps one core busy meanwhile, as a loaded machine would. Builds
# first as scripts/windows/test.sh does.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${KORVALA_WINDOWS_BUILD:-$root/build-windows}
runs=${RUNS:-3}
program="$build/stage/PCKorvala"
[ -f "$program/kvrtool.exe" ] || "$root/scripts/windows/build.sh" > /dev/null
"$root/scripts/install-deps.sh" wine wine64 g++-mingw-w64-x86-64-posix bc
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$root/build" --target korvala-clock kvrtool > /dev/null

work=$(mktemp -d)
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
clock_pid=
load_pid=
cleanup() {
    [ -n "$clock_pid" ] && kill "$clock_pid" 2>/dev/null || true
    [ -n "$load_pid" ] && kill "$load_pid" 2>/dev/null || true
    wineserver -k > /dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
wineboot -i > /dev/null 2>&1
wineserver -p 60 || true # one server for every run: its start is not the line's time

"$root/build/korvala-clock" --sample --line-time > "$work/clock.path" &
clock_pid=$!
for _ in $(seq 50); do [ -s "$work/clock.path" ] && break; sleep 0.1; done
device=$(head -n 1 "$work/clock.path")
ln -sfn "$device" "$WINEPREFIX/dosdevices/com5"
winpath() { echo "Z:${1//\//\\}"; }
"$root/build/kvrtool" read --port "$device" "$work/sample.kvr" 2> /dev/null
wine "$program/kvrtool.exe" --version > /dev/null # wine's own start-up, once

# The transfer's own time, from the first frame sent to the last reply, by the line's log
# (the program's start, and wine's, are no part of the line).
seconds() { # seconds LOG COMMAND...
    local log=$1
    rm -f "$log"
    "${@:2}" > /dev/null 2>&1
    tr -d '\r' < "$log" | awk '/ (->|<-) / { split($1, t, ":"); s = t[1] * 3600 + t[2] * 60 + t[3]; if (!first) first = s; last = s }
                                END { printf "%.3f\n", last - first }'
}
median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
# Each exchange's round trip in milliseconds, from its command to its reply, by the log.
roundtrips() { # roundtrips LOG
    tr -d '\r' < "$1" | awk '{ split($1, t, ":"); s = t[1] * 3600 + t[2] * 60 + t[3] }
                             / -> / { sent = s } / <- / && sent { printf "%.1f\n", (s - sent) * 1000; sent = 0 }'
}

if [ "${LOAD:-0}" = 1 ]; then
    (while :; do :; done) &
    load_pid=$!
fi

declare -A times
for round in $(seq "$runs"); do
    for side in linux windows; do
        [ $((round % 2)) -eq 0 ] && side=$([ "$side" = linux ] && echo windows || echo linux)
        for op in read write; do
            if [ "$side" = linux ]; then
                log="$work/linux.log"
                if [ "$op" = read ]; then t=$(seconds "$log" "$root/build/kvrtool" read --log "$log" --port "$device" "$work/l.kvr")
                else t=$(seconds "$log" "$root/build/kvrtool" write --log "$log" --port "$device" --areas all "$work/sample.kvr"); fi
            else
                log="$work/windows.log"
                if [ "$op" = read ]; then t=$(seconds "$log" wine "$program/kvrtool.exe" read --log "$(winpath "$log")" --port COM5 "$(winpath "$work/w.kvr")")
                else t=$(seconds "$log" wine "$program/kvrtool.exe" write --log "$(winpath "$log")" --port COM5 --areas all "$(winpath "$work/sample.kvr")"); fi
            fi
            times[$side-$op]+="$t "
            roundtrips "$log" >> "$work/roundtrips-$side"
            printf '%-8s %-6s %6.2f s\n' "$side" "$op" "$t"
        done
    done
done
for op in read write; do
    l=$(tr ' ' '\n' <<< "${times[linux-$op]}" | grep . | median)
    w=$(tr ' ' '\n' <<< "${times[windows-$op]}" | grep . | median)
    printf '%s: Linux %.2f s, Windows pod wine %.2f s, Windows / Linux = %.3f\n' "$op" "$l" "$w" "$(echo "$w / $l" | bc -l)"
done
for side in linux windows; do
    printf 'Wymiana (%s, %d wymian): mediana %.1f ms, najdłuższa %.1f ms\n' "$side" "$(wc -l < "$work/roundtrips-$side")" \
        "$(median < "$work/roundtrips-$side")" "$(sort -n "$work/roundtrips-$side" | tail -n 1)"
done

# The floor: a bare Win32 round trip under wine against a pseudo-terminal that echoes, next
# to the same on Linux. What the program adds to an exchange is measured against this.
x86_64-w64-mingw32-g++-posix -O2 -static "$root/bench/echo_win32.cpp" -o "$work/echo_win32.exe"
g++ -O2 "$root/bench/echo_posix.cpp" -o "$work/echo_posix"
python3 "$root/bench/echo.py" "$work/echo-linux" > "$work/echo-linux.ready" &
echo_linux=$!
python3 "$root/bench/echo.py" "$WINEPREFIX/dosdevices/com6" > "$work/echo-wine.ready" &
echo_wine=$!
for _ in $(seq 50); do [ -s "$work/echo-linux.ready" ] && [ -s "$work/echo-wine.ready" ] && break; sleep 0.1; done
echo "Echo 16 bajtów tam i z powrotem (podłoga łącza):"
"$work/echo_posix" "$work/echo-linux"
wine "$work/echo_win32.exe" 2> /dev/null | tr -d '\r'
kill "$echo_linux" "$echo_wine" 2> /dev/null || true

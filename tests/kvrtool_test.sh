#!/usr/bin/env bash
# kvrtool against korvala-clock on a pseudo-terminal: read the sample clock into a file,
# show it, write it back, and refuse a write while a flight is in progress.
set -euo pipefail
bin=$1
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

serve() { # serve NAME [options]: starts a clock; its device is then in $device
    "$bin/korvala-clock" "${@:2}" > "$work/$1.path" 2> /dev/null &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/$1.path" ] && break; sleep 0.05; done
    device=$(head -n 1 "$work/$1.path")
}
fail() { echo "FAIL: $*" >&2; exit 1; }

serve sample --sample
"$bin/kvrtool" read --port "$device" "$work/read.kvr" 2> "$work/read.log" || fail "read: $(cat "$work/read.log")"
[ "$(stat -c %s "$work/read.kvr")" -eq 10276 ] || fail "file size"
"$bin/kvrtool" show "$work/read.kvr" > "$work/show.txt"
grep -q "Imię i nazwisko: Jan Kowalski" "$work/show.txt" || fail "breeder"
grep -q "^000: PL-12-24-123456$" "$work/show.txt" || fail "pigeons"
grep -q "^002: Łódź" "$work/show.txt" || fail "flights"
"$bin/kvrtool" show --json "$work/read.kvr" > "$work/show.json"
grep -q '"line": "009: AU-ABCD-24-00123"' "$work/show.json" || fail "json"

serve empty
empty=$device
"$bin/kvrtool" write --port "$empty" "$work/read.kvr" 2> "$work/write.log" || fail "write: $(cat "$work/write.log")"
"$bin/kvrtool" read --port "$empty" "$work/back.kvr" 2> /dev/null || fail "read back"
# The breeder data are never written; everything from the pigeon list to the settings is.
cmp -s -i 216:216 -n $((10275 - 216)) "$work/read.kvr" "$work/back.kvr" || fail "written clock reads back differently"

serve flying --sample --flight-in-progress
flying=$device
if "$bin/kvrtool" write --areas flights --port "$flying" "$work/read.kvr" 2> "$work/refused.log"; then
    fail "write during a flight was not refused"
fi
grep -q "Trwa lot" "$work/refused.log" || fail "refusal message"
if "$bin/kvrtool" read --port nonsense "$work/x.kvr" 2> /dev/null; then fail "unknown port accepted"; fi
echo "1 passed, 0 failed"

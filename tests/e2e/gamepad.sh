#!/bin/bash
# A day driven by a game controller alone, through the game's own input path: the pad's d-pad
# moves the cursor (speeding up while held), A clicks and drags a guest to a table, and A on the
# table takes the order (20 points). The recorder keeps the pad's events, and its recording
# plays the same run back.
set -eu
game="$1"
build="$2"
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "gamepad: $*"
    exit 1
}
field() {
    echo "$1" | sed -n "s/.*\"$2\":\([^,}]*\).*/\1/p"
}
run() {  # user-folder input-file options...
    local user=$1 input=$2
    shift 2
    "$game" --headless --seed 4 --day 2 --frames 2000 --summary --windowed --user-dir "$work/$user" \
        --data-dir "$build" --input "$input" "$@"
}

played=$(run pad "$here/fixtures/gamepad_seat_and_order.input" --record "$work/recorded.input")
echo "$played"
[ "$(field "$played" mode)" = '"career"' ] || fail "A on \"Let's open!\" did not start the day: $played"
[ "$(field "$played" score)" -eq 20 ] || fail "the guest was not seated and asked for the order by pad: $played"
grep -q ' pad 0 1$' "$work/recorded.input" || fail "the recording holds no pad events"
if grep -q ' down 0$' "$work/recorded.input"; then fail "the pad's A was recorded as the mouse's button"; fi
replayed=$(run replay "$work/recorded.input")
[ "$(field "$replayed" trace)" = "$(field "$played" trace)" ] ||
    fail "the recording does not replay the run: $replayed against $played"
# The shoulder buttons alone reach the guest, the table and the order board.
jumped=$(run shoulders "$here/fixtures/gamepad_shoulders.input")
echo "$jumped"
[ "$(field "$jumped" score)" -eq 20 ] || fail "the shoulder buttons did not seat the guest and take its order: $jumped"
echo "gamepad: a guest seated and its order taken with the pad alone; the recording replays it"

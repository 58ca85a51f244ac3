#!/bin/bash
# The first day's tutorial by recorded input: the first guest picked up and let go on the floor
# (back to the first hint), then seated at the one table left open, the order taken and handed
# in, the dish carried, the bill and the plates; the log names every hint the day moves to. A
# day started from a pack named in config.ini (a quick start) has no tutorial. Day 11's cards
# with the call answered early, late and not at all; the first day played through.
set -eu
game="$1"
build="$2"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
replays="$(cd "$(dirname "$0")/../fixtures/replays" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

hints() {  # USER_DIR: the hints the tutorial moved to, in order
    sed -n 's/^Tutorial of day [0-9]*: step \(-\{0,1\}[0-9]*\)$/\1/p' "$1/Varnoc.log" | tr '\n' ' '
}

# Play; the guest let go on the floor; then the whole service of the recorded cycle.
{
    head -3 "$replays/day1_service_cycle.input"
    printf '500 move 104 500\n505 down 0\n510 move 180 440\n515 move 250 420\n525 up 0\n'
    tail -n +4 "$replays/day1_service_cycle.input"
} >"$work/first.input"
"$game" --headless --day 0 --seed 1 --frames 3700 --input "$work/first.input" --summary \
    --data-dir "$build" --user-dir "$work/first" >/dev/null
got=$(hints "$work/first")
echo "first day: $got"
[ "$got" = "0 1 0 1 2 3 4 5 6 7 8 9 10 11 12 13 " ] ||
    { echo "tutorial_days: the first day did not walk its hints in order"; exit 1; }

# Day 11: the phone rings from about frame 1180 for nine seconds. Answered early or late in the
# ring, the phone card stays until the call is over and the card on seating the VIP group
# follows; a call nobody answers skips that card.
phone() {  # NAME, FRAME of the click on the phone (none: no click)
    {
        printf '80 move 400 430\n90 down 0\n92 up 0\n'
        [ "$2" = none ] || printf '%d move 760 372\n%d down 0\n%d up 0\n' "$2" $(($2 + 3)) $(($2 + 6))
    } >"$work/$1.input"
    "$game" --headless --day 11 --seed 1 --frames 2800 --input "$work/$1.input" --summary \
        --data-dir "$build" --user-dir "$work/$1" >/dev/null
    hints "$work/$1"
}
for call in "early 1250 0 1 " "late 1800 0 1 " "unanswered none 0 2 "; do
    read -r name frame expected <<<"$call"
    expected="${call#"$name $frame "}"
    got=$(phone "$name" "$frame")
    echo "day 11, call answered $name: $got"
    [ "$got" = "$expected" ] || { echo "tutorial_days: day 11 ($name) expected '$expected'"; exit 1; }
done

# A quick start of the first pack plays day 0 without a tutorial.
mkdir -p "$work/quick"
printf '[CONFIG]\nRunStr=packs/1/0.qlp\n' >"$work/quick/config.ini"
quick=$("$game" --headless --seed 1 --frames 900 --summary --data-dir "$build" --user-dir "$work/quick")
echo "quick start: $quick"
case "$quick" in
    *'"mode":"career","world":0,"day":0,'*) ;;
    *) echo "tutorial_days: the quick start did not start the first day"; exit 1 ;;
esac
ticks=$(echo "$quick" | sed -n 's/.*"ticks":\([0-9]*\).*/\1/p')
[ "${ticks:-0}" -gt 0 ] || { echo "tutorial_days: the quick start's day never ran"; exit 1; }
if grep -q "^Tutorial of day" "$work/quick/Varnoc.log"; then
    echo "tutorial_days: a quick start showed the tutorial"
    exit 1
fi
# The first day played through by the automatic player: its last card goes by itself, and once
# the cards are done guests keep coming, so nobody waits half a minute with nothing to do.
"$game" --headless --bot --day 0 --days 1 --seed 1 --summary --data-dir "$build" --user-dir "$work/bot" >/dev/null
got=$(hints "$work/bot")
echo "first day, automatic player: $got"
case "$got" in *" 23 24 ") ;; *) echo "tutorial_days: the first day's last card stayed"; exit 1;; esac
quiet=$(sed -n 's/^Quiet: at most \([0-9]*\) seconds.*/\1/p' "$work/bot/Varnoc.log")
echo "first day, automatic player: at most ${quiet:-?} seconds with nothing to do"
[ -n "$quiet" ] && [ "$quiet" -le 30 ] || { echo "tutorial_days: the first day left the player idle"; exit 1; }

echo "tutorial_days: ok"

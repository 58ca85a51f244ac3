#!/bin/bash
# The first day's tutorial by recorded input: the first guest picked up and let go on the floor
# (back to the first hint), then seated at the one table left open, the order taken and handed
# in, the dish carried, the bill and the plates; the log names every hint the day moves to. A
# day started from a pack named in config.ini (a quick start) has no tutorial.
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
echo "tutorial_days: ok"

#!/bin/bash
# A career day played through the in-game panels by recorded input: Play on the start panel, a
# pause by Escape and Continue, the goal and closing time by typed codes, the results panel and
# its button on to the next day (or, short of the goal, the same day again with a star less).
set -eu
game="$1"
build="$2"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

keys() {  # frame text: one key line per character, a frame apart
    local frame=$1 text=$2 i
    for ((i = 0; i < ${#text}; i++)); do
        printf '%d key %d\n' $((frame + i)) "'${text:i:1}"
    done
}
click() {  # frame x y
    printf '%d move %d %d\n%d down 0\n%d up 0\n' "$1" "$2" "$3" $(($1 + 8)) $(($1 + 10))
}
run() {
    "$game" --headless --seed 3 --summary --user-dir "$work/user" --data-dir "$build" "$@"
}
field() {
    echo "$1" | sed -n "s/.*\"$2\":\([^,}]*\).*/\1/p"
}

# Play (400, 430); Escape; Continue (400, 246); the goal reached ("MIRVOSTAPEX") and closing
# time ("VESKARDO"); the results' button (400, 430) once they show.
{
    click 80 400 430
    printf '150 key 27\n'
    click 200 400 246
    keys 250 MIRVOSTAPEX
    keys 270 VESKARDO
    click 650 400 430
} > "$work/pass.txt"
passed=$(run --day 2 --frames 900 --input "$work/pass.txt")
echo "$passed"
[ "$(field "$passed" day)" = 3 ] || { echo "hud_day_flow: the next day did not start"; exit 1; }
[ "$(field "$passed" days_passed)" = 1 ] || { echo "hud_day_flow: the day was not passed"; exit 1; }
[ "$(field "$passed" total_score)" = 1400 ] || { echo "hud_day_flow: the day's score was not kept"; exit 1; }

# Day 2 to day 3 of a --days 2 run (career days 1 and 2; the first day's tutorial keeps its queue
# open at closing time, so it is left out here): the results panel's button (400, 430) carries the
# game to day 3, whose own start panel waits for Play again; without the button the game stays.
{
    click 80 400 430
    keys 250 MIRVOSTAPEX
    keys 270 VESKARDO
    click 700 400 430
} > "$work/results.txt"
{ cat "$work/results.txt"; click 900 400 430; } > "$work/day2.txt"
rm -rf "$work/user"
second=$(run --day 1 --days 2 --frames 1400 --input "$work/day2.txt")
echo "$second"
[ "$(field "$second" day)" = 2 ] || { echo "hud_day_flow: the results panel did not lead to day 3"; exit 1; }
[ "$(field "$second" days_passed)" = 1 ] && [ "$(field "$second" total_score)" = 1100 ] ||
    { echo "hud_day_flow: day 2 was not counted as passed"; exit 1; }
[ "$(grep -c '^In-game interface: Start panel opens$' "$work/user/Varnoc.log")" = 2 ] ||
    { echo "hud_day_flow: day 3 did not open its start panel"; exit 1; }
waiting=$(run --day 1 --days 2 --frames 1400 --input "$work/results.txt")
[ "$(field "$waiting" ticks)" -lt "$(field "$second" ticks)" ] || { echo "hud_day_flow: day 3 ran before Play"; exit 1; }
head -n -3 "$work/results.txt" > "$work/stay.txt"
stayed=$(run --day 1 --days 2 --frames 1400 --input "$work/stay.txt")
[ "$(field "$stayed" day)" = 1 ] && [ "$(field "$stayed" days_played)" = 1 ] ||
    { echo "hud_day_flow: the game moved on without the results panel's button"; exit 1; }

# Without Play the day never starts: no game time passes under the start panel.
: > "$work/none.txt"
waiting=$(run --day 2 --frames 400 --input "$work/none.txt")
[ "$(field "$waiting" ticks)" = 0 ] || { echo "hud_day_flow: the day ran under the start panel"; exit 1; }

# The pause panel stops the clock: the paused run simulates fewer ticks than one left running.
{ click 80 400 430; printf '150 key 27\n'; } > "$work/pause.txt"
paused=$(run --day 2 --frames 400 --input "$work/pause.txt")
head -n 3 "$work/pause.txt" > "$work/play.txt"
playing=$(run --day 2 --frames 400 --input "$work/play.txt")
[ "$(field "$paused" ticks)" -lt "$(field "$playing" ticks)" ] || { echo "hud_day_flow: the pause did not stop the game"; exit 1; }

# Short of the goal: try again costs a star and the same day starts again.
{
    click 80 400 430
    keys 270 VESKARDO
    click 650 400 430
} > "$work/fail.txt"
failed=$(run --day 2 --frames 900 --input "$work/fail.txt")
echo "$failed"
[ "$(field "$failed" day)" = 2 ] || { echo "hud_day_flow: a failed day moved on"; exit 1; }
[ "$(field "$failed" stars)" = 2 ] || { echo "hud_day_flow: a failed day did not cost a star"; exit 1; }
[ "$(field "$failed" days_played)" = 1 ] && [ "$(field "$failed" days_passed)" = 0 ] ||
    { echo "hud_day_flow: the failed day was not counted"; exit 1; }

# Endless: the goal reached earns a point, the blinking upgrade button (33, 31) opens the panel,
# and the first offer (270, 272) is applied by the game.
{
    click 80 400 430
    keys 150 MIRVOSTAPEX
    click 200 33 31
    click 300 270 272
} > "$work/upgrade.txt"
rm -rf "$work/user"
endless=$(run --endless 0 --frames 500 --input "$work/upgrade.txt")
echo "$endless"
grep -q '^Upgrade [1-6] applied$' "$work/user/Varnoc.log" || { echo "hud_day_flow: no upgrade was applied"; exit 1; }
# The panel stops the game while it stands, and the game goes on once the choice is made.
head -n $(($(wc -l < "$work/upgrade.txt") - 3)) "$work/upgrade.txt" > "$work/open.txt"
open=$(run --endless 0 --frames 500 --input "$work/open.txt")
[ "$(field "$open" ticks)" -lt "$(field "$endless" ticks)" ] || { echo "hud_day_flow: the game stayed frozen after the upgrade"; exit 1; }
echo "hud_day_flow: ok"

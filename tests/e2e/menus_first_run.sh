#!/usr/bin/env bash
# A new player's first run through the menus, by recorded input: the name panel appears on a
# fresh user folder, "Ann" is typed, the career opens, the story of the opening is paged through
# and day 1 starts; the save then holds Ann and the first volumes. Then a whole tour: every menu
# and panel opens, the volumes change, a player is added and removed, day 1 is played (after its
# story) and left for the menus, the game is quit; the save holds the player, the new volumes and
# the day to continue.
set -euo pipefail
game=$1; build=$2
here=$(cd "$(dirname "$0")/.." && pwd)
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "menus_first_run: $*"; exit 1; }
has() {  # TEXT WANT...: every WANT is in TEXT
  local text=$1 want; shift
  for want in "$@"; do
    case "$text" in *"$want"*) ;; *) fail "missing $want in: $text";; esac
  done
}

# Before any input the run stays in the menus, with no player yet.
summary=$("$game" --headless --frames 100 --summary --seed 3 --user-dir "$work/idle" --data-dir "$build")
has "$summary" '"mode":"menus"'

summary=$("$game" --headless --frames 1000 --summary --seed 3 --user-dir "$work/user" --data-dir "$build" \
  --input "$here/fixtures/menus_first_run.input")
echo "$summary"
has "$summary" '"mode":"career"' '"world":0,"day":0,'
case "$summary" in *'"ticks":0,'*) fail "no game time ran";; esac
shown=$("$build/tumblewick-tool" save show "$work/user/data.ssp")
has "$shown" '"name": "Ann"' '"currentProfile": 0' '"soundVolume": 80' '"musicVolume": 60'

# The tour ends with Quit's Quit: the run closes before its last frame, back in the menus.
summary=$("$game" --headless --frames 6000 --summary --seed 3 --user-dir "$work/tour" --data-dir "$build" \
  --input "$here/fixtures/menus_tour.input")
echo "$summary"
has "$summary" '"mode":"menus"'
frames=$(echo "$summary" | sed -n 's/.*"frames":\([0-9]*\).*/\1/p')
[ "$frames" -lt 6000 ] || fail "the exit question's Quit did not close the game"
case "$summary" in *'"ticks":0,'*) fail "day 1 did not run";; esac
log=$(cat "$work/tour/Varnoc.log")
for menu in "enter-name panel" "main menu" "options menu" "high-score menu" "help menu" "change-player menu" \
  "already-exist panel" "delete-profile panel" "exit menu" "career menu" "continue panel" "endless menu"; do
  has "$log" "Menus: the $menu opens"
done
has "$log" "In-game interface: Start panel opens" "In-game interface: Pause panel opens"
shown=$("$build/tumblewick-tool" save show "$work/tour/data.ssp")
has "$shown" '"name": "Ann"' '"currentProfile": 0' '"soundVolume": 50' '"musicVolume": 100' \
  '"hasSavedDay": 1' '"savedDay": 0'
case "$shown" in *'"name": "Bob"'*) fail "the removed player is still saved";; esac

# An endless shift left by the pause panel with 1200 points: back in the menus the high-score
# table opens with Ann's entry, which the save keeps in the endless table (and only there).
summary=$("$game" --headless --frames 1600 --summary --seed 3 --user-dir "$work/score" --data-dir "$build" \
  --input "$here/fixtures/menus_endless_score.input")
echo "$summary"
has "$summary" '"mode":"menus"'
has "$(sed -n '/Pause panel opens/,$p' "$work/score/Varnoc.log")" "Menus: the high-score menu opens"
shown=$("$build/tumblewick-tool" save show "$work/score/data.ssp")
tables=$(echo "$shown" | tr -d ' \n')
has "$tables" '"table":"endless","entries":[{"name":"Ann","score":1200}'
has "$tables" '"table":"career","entries":[{"name":"---","score":0}'
echo "menus_first_run: ok"

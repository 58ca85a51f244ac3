#!/usr/bin/env bash
# A new player's first run through the menus, by recorded input: the name panel appears on a
# fresh user folder, "Ann" is typed, the career opens and day 1 starts; the save then holds Ann
# and the first volumes. Without arguments for a game the run starts in the menus.
set -euo pipefail
game=$1; build=$2
here=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$build/packs/1/0.qlp" ]; then
  echo "menus_first_run: no content pack in $build; skipped"
  exit 0
fi
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "menus_first_run: $*"; exit 1; }

# Before any input the run stays in the menus, with no player yet.
summary=$("$game" --headless --frames 100 --summary --seed 3 --user-dir "$work/idle" --data-dir "$build")
case "$summary" in *'"mode":"menus"'*) ;; *) fail "a run without a game does not start in the menus: $summary";; esac

summary=$("$game" --headless --frames 700 --summary --seed 3 --user-dir "$work/user" --data-dir "$build" \
  --input "$here/fixtures/menus_first_run.input")
echo "$summary"
case "$summary" in *'"mode":"career"'*) ;; *) fail "the career did not start: $summary";; esac
case "$summary" in *'"world":0,"day":0,'*) ;; *) fail "the game is not on day 1: $summary";; esac
case "$summary" in *'"ticks":0,'*) fail "no game time ran";; esac

shown=$("$build/tumblewick-tool" save show "$work/user/data.ssp")
for want in '"name": "Ann"' '"currentProfile": 0' '"soundVolume": 80' '"musicVolume": 60'; do
  case "$shown" in *"$want"*) ;; *) fail "the save lacks $want: $shown";; esac
done

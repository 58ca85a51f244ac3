#!/bin/bash
# The automatic player starts from the menus like a person on the first run: it types its name,
# opens the career, reads the story before the first day page by page, presses Play and serves
# the first guests. Its recording, played back without it, gives the same summary; the saved
# player is the one it typed.
set -eu
game="$1"
build="$2"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "bot_from_menus: $*"
    exit 1
}
frames=9000
summary=$("$game" --headless --bot --seed 3 --frames $frames --summary --data-dir "$build" --user-dir "$work/bot" \
    --record "$work/run.input")
echo "$summary"
case "$summary" in *'"mode":"career"'*) ;; *) fail "the player did not reach the career" ;; esac
case "$summary" in *'"ticks":0,'*) fail "no game time was played" ;; esac
case "$summary" in *'"score":0,'*) fail "nothing was scored" ;; esac
grep -q '^[0-9]* char 66$' "$work/run.input" || fail "the name was not typed"
grep -q 'Start panel opens' "$work/bot/Varnoc.log" || fail "the day's start panel never opened"

replay=$("$game" --headless --seed 3 --frames $frames --summary --data-dir "$build" --user-dir "$work/replay" \
    --input "$work/run.input")
[ "$summary" = "$replay" ] || fail "the recording plays back differently: $replay"
echo "bot_from_menus: ok"

#!/bin/bash
# The automatic player in an endless game (whose groups, calls and cars are drawn from the
# game's generator): the same seed gives the same summary twice, another seed another game
# (its trace differs).
set -eu
game="$1"
build="$2"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # SEED FOLDER
    "$game" --headless --bot --seed "$1" --endless 1 --frames 6000 --summary --data-dir "$build" --user-dir "$work/$2"
}
first=$(run 5 a)
again=$(run 5 b)
other=$(run 6 c)
echo "$first"
echo "$other"
[ "$first" = "$again" ] || { echo "bot_seeds: two runs with seed 5 differ: $again"; exit 1; }
trace() { sed 's/.*"trace":"\([0-9a-f]*\)".*/\1/' <<<"$1"; }
[ "$(trace "$first")" != "$(trace "$other")" ] || { echo "bot_seeds: seeds 5 and 6 gave the same trace"; exit 1; }
echo "bot_seeds: ok"

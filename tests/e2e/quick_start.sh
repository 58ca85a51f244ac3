#!/bin/bash
# Starts straight in career day 0 and checks that the game ran it.
set -eu
game="$1"
build="$2"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
summary=$("$game" --headless --day 0 --frames 300 --summary --seed 7 --user-dir "$user" --data-dir "$build")
echo "$summary"
case "$summary" in
    *'"mode":"career"'*) ;;
    *) echo "quick_start: expected career mode"; exit 1 ;;
esac
case "$summary" in
    *'"ticks":0,'*) echo "quick_start: no game time simulated"; exit 1 ;;
esac
again=$("$game" --headless --day 0 --frames 300 --summary --seed 7 --user-dir "$user" --data-dir "$build")
[ "$summary" = "$again" ] || { echo "quick_start: two runs with one seed differ"; exit 1; }

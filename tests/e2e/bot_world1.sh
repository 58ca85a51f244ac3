#!/bin/bash
# The automatic player plays the twenty days of world 1 in one run, from the first day to the
# story after the last, and passes every one; each day's tables add up (every group that sat
# down was served or lost at its table); no score is negative. (scripts/soak also plays the
# run's recording back; bot_from_menus does that for a shorter run.)
set -eu
game="$1"
build="$2"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "bot_world1: $*"
    exit 1
}

summary=$("$game" --headless --bot --seed 1 --day 0 --days 20 --summary --data-dir "$build" \
    --user-dir "$work/bot")
echo "$summary"
for key in '"mode":"career"' '"days_played":20' '"days_passed":20'; do
    case "$summary" in *"$key"*) ;; *) fail "expected $key" ;; esac
done
case "$summary" in *':-'*) fail "a negative count" ;; esac

log="$work/bot/Varnoc.log"
[ "$(grep -c 'of world 1 complete' "$log")" -eq 20 ] || fail "not every day was completed: $(grep 'of world 1' "$log")"
grep 'of world 1 complete' "$log"
days=0
while read -r served lost waiting seated; do
    days=$((days + 1))
    [ $((served + lost - waiting)) -eq "$seated" ] ||
        fail "day $days: $served served and $lost lost ($waiting in the queue), but $seated groups sat down"
done < <(sed -n 's/^Tables: \([0-9]*\) served, \([0-9]*\) lost (\([0-9]*\) of them in the queue), \([0-9]*\) seated.*/\1 \2 \3 \4/p' "$log")
[ "$days" -eq 20 ] || fail "expected the tables of 20 days in the log, found $days"

echo "bot_world1: ok"

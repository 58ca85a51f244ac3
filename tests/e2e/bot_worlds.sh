#!/bin/bash
# The automatic player plays the first and the last day of worlds 2 and 3, each on its own, and
# passes them; a world's last day goes on to its story. Each day's tables add up (every group that
# sat down was served or lost at its table). Every day of the two worlds in one run:
#   tumblewick --headless --bot --seed 1 --day 20 --days 40 --summary
set -eu
game="$1"
build="$2"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/3/0.qlp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "bot_worlds: $*"
    exit 1
}

# career day, world and day as the log counts them
for day in "20 2 1" "39 2 20" "40 3 1" "59 3 20"; do
    read -r career world number <<<"$day"
    user="$work/day$career"
    summary=$("$game" --headless --bot --seed 1 --day "$career" --days 1 --summary --data-dir "$build" \
        --user-dir "$user")
    echo "$summary"
    case "$summary" in *'"days_played":1,"days_passed":1'*) ;; *) fail "day $career was not passed" ;; esac
    log="$user/Varnoc.log"
    grep -q "^Day $number of world $world complete" "$log" || fail "day $career: $(grep '^Day' "$log")"
    read -r served lost waiting seated < <(sed -n 's/^Tables: \([0-9]*\) served, \([0-9]*\) lost (\([0-9]*\) of them in the queue), \([0-9]*\) seated.*/\1 \2 \3 \4/p' "$log")
    [ $((served + lost - waiting)) -eq "$seated" ] ||
        fail "day $career: $served served and $lost lost ($waiting in the queue), but $seated groups sat down"
    if [ "$number" -eq 20 ]; then
        grep -q '^Comics: story .* closed' "$log" || fail "day $career: no story after the world's last day"
    fi
done
echo "bot_worlds: ok"

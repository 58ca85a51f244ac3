#!/bin/bash
# Replays the recorded runs of tests/fixtures/replays and compares each whole summary with the
# recorded one; then checks that a changed tuning value is caught.
set -eu
game="$1"
build="$2"
replays="$(cd "$(dirname "$0")/../fixtures/replays" && pwd)"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

replay() {  # NAME DATA_DIR
    local options
    read -r -a options <"$replays/$1.args"
    "$game" --headless "${options[@]}" --input "$replays/$1.input" --summary --data-dir "$2" \
        --user-dir "$work/user"
}

# The service cycle serves its table through to payment: a re-recording that lost the service
# (no table served, no points) is a fault, not a new expectation.
cycle=$(cat "$replays/day1_service_cycle.summary")
case "$cycle" in
    *'"tables_served":1,'*) ;;
    *) echo "golden_replays: day1_service_cycle no longer serves its table: $cycle"; exit 1 ;;
esac
case "$cycle" in
    *'"score":0,'*) echo "golden_replays: day1_service_cycle serves without points: $cycle"; exit 1 ;;
esac

failed=0
for args in "$replays"/*.args; do
    name=$(basename "$args" .args)
    got=$(replay "$name" "$build")
    expected=$(cat "$replays/$name.summary")
    if [ "$got" != "$expected" ]; then
        echo "golden_replays: $name differs"
        echo "  expected: $expected"
        echo "  got:      $got"
        failed=1
    fi
done
[ "$failed" -eq 0 ] || { echo "golden_replays: re-record with scripts/record-replays only if the change is meant"; exit 1; }

# The same data with the customers reading the menu for longer must not match.
mkdir -p "$work/data"
cp -r "$build/packs" "$work/"
cp -r "$build/data/." "$work/data/"
sed -i 's/^order_food=.*/order_food=9/' "$work/data/config/people_time.ini"
name=day3_seat_three_groups
[ "$(replay "$name" "$work")" != "$(cat "$replays/$name.summary")" ] ||
    { echo "golden_replays: a changed tuning value went unnoticed"; exit 1; }
echo "golden_replays: ok"

#!/usr/bin/env bash
# The level builder refuses a day whose phone call books a table the day does not have (or one
# too small for the party, or a call on a day without the phone), naming the file and the day;
# the game would drop such a booking without a word. The pack builder refuses what the game would
# change on loading.
set -euo pipefail
build=$2
tool="$build/tumblewick-tool"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

day() {  # the phone line, then the call line
    printf 'day 0\ntime 200\ngoal 500 800\nhas %s\ntables 1:2 2:4\ngroup 3 2 1\n%s\n' "$1" "$2" >"$work/w.days"
}
check() {  # has, call, expected message (empty: accepted)
    day "$1" "$2"
    if out=$("$tool" content levels "$source_dir/content/layout/world1.layout" "$work/w.days" 1 "$work/out" 2>&1); then
        [ -z "$3" ] || { echo "accepted '$2' with '$1': $out"; exit 1; }
    else
        case "$out" in *"w.days: day 0: $3"*) ;; *) echo "for '$2' with '$1', expected '$3': $out"; exit 1;; esac
    fi
}
check phone "call 30 2 2" ""
check phone "call 30 2 3" "a call books table 3 for 2, which the day cannot seat"
check phone "call 30 3 1" "a call books table 1 for 3, which the day cannot seat"
check drink "call 30 2 1" "a call on a day without the phone"

# The pack builder refuses a day source with a value the game would change or drop, naming the
# file, the day (its place among the files) and the field.
day phone "call 30 2 2"
"$tool" content levels "$source_dir/content/layout/world1.layout" "$work/w.days" 1 "$work/out" >/dev/null
"$tool" level build "$work/ok.qlp" "$work/out/day00.json" "$work/out/day00.json" || { echo "a sound day refused"; exit 1; }
refuses() {  # sed expression, expected field
  sed -E "$1" "$work/out/day00.json" >"$work/bad.json"
  if out=$("$tool" level build "$work/bad.qlp" "$work/out/day00.json" "$work/bad.json" 2>&1); then
    echo "level build accepted '$1'"; exit 1
  fi
  case "$out" in *"bad.json: day 1: $2"*) ;; *) echo "for '$1', expected '$2': $out"; exit 1;; esac
}
refuses 's/"lossPenalty": *[0-9]+/"lossPenalty": -50/' "lossPenalty: -50"
refuses 's/"startMood": *[0-9]+/"startMood": 0/' "startMood: 0"
refuses 's/"seats": *4/"seats": 3/' "tables[1].seats: 3"
refuses 's/"people": *2/"people": 12/' "groups[0].people: 12"
refuses 's/"table": *2/"table": 7/' "calls[0].table: 7"
echo "level source check: ok"

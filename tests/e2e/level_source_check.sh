#!/usr/bin/env bash
# The level builder refuses a day whose phone call books a table the day does not have (or one
# too small for the party, or a call on a day without the phone), naming the file and the day;
# the game would drop such a booking without a word.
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
echo "level source check: ok"

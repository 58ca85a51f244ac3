#!/bin/bash
# Career day 0: the first guest queues, recorded mouse input drags it onto the table the first
# day's tutorial leaves open, and the log shows it seated (the tutorial moves on to the seated
# guest's hint, then to its wave for the order). Let go on the floor it goes back to the queue.
# Day 1, left alone, loses its unserved guests.
set -eu
game="$1"
build="$2"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The day starts when Play on the start panel (400, 430) is pressed and the panel has faded out,
# about frame 110. The first guest arrives after 3 s and stands on the front place (104, 504)
# once faded in; the tutorial locks table 1 and leaves the table at (504, 300) open. Frames are
# ticks of 1/85 s.
cat > "$work/drag.txt" <<'INPUT'
80 move 400 430
90 down 0
92 up 0
615 move 104 500
620 down 0
625 move 200 420
630 move 400 340
635 move 504 300
645 up 0
655 move 600 500
INPUT

run() {  # each run in a fresh user folder, so that its log is its own
    rm -rf "$work/user"
    "$game" --headless --seed 1 --summary --user-dir "$work/user" --data-dir "$build" "$@"
}
hints() {  # the tutorial hints of the last run, in order
    sed -n 's/^Tutorial of day [0-9]*: step \(-\{0,1\}[0-9]*\)$/\1/p' "$work/user/Varnoc.log" | tr '\n' ' '
}
field() {
    echo "$1" | sed -n "s/.*\"$2\":\([^,}]*\).*/\1/p"
}

with_input=$(run --day 0 --frames 3000 --input "$work/drag.txt")
echo "$with_input"
seated=$(hints)
echo "hints: $seated"
# 0: the guest waits, 1: picked up, 2: seated, 3: waves for the order.
[ "$seated" = "0 1 2 3 " ] || { echo "customers: the guest was not seated at the open table"; exit 1; }
head -n 3 "$work/drag.txt" > "$work/play.txt"
without=$(run --day 0 --frames 3000 --input "$work/play.txt")
echo "$without"
[ "$(field "$with_input" trace)" != "$(field "$without" trace)" ] ||
    { echo "customers: the drag changed nothing"; exit 1; }
# Dropped on the floor the guest goes back to the queue: that run is neither of the two.
sed 's/^635 move 504 300$/635 move 600 500/' "$work/drag.txt" > "$work/floor.txt"
floor=$(run --day 0 --frames 3000 --input "$work/floor.txt")
[ "$(hints)" = "0 1 0 " ] || { echo "customers: let go on the floor, the guest did not go back: $(hints)"; exit 1; }
[ "$(field "$floor" trace)" != "$(field "$with_input" trace)" ] ||
    { echo "customers: the floor and the table gave the same run"; exit 1; }
again=$(run --day 0 --frames 3000 --input "$work/drag.txt")
[ "$with_input" = "$again" ] || { echo "customers: two runs with one seed and input differ"; exit 1; }

# The seated guest reads and waves: the screenshot run reaches the same state without trouble.
run --day 0 --frames 1001 --input "$work/drag.txt" --screenshot "$work/shot.png" --at-frame 1000 >/dev/null

alone=$(run --day 1 --frames 6000)
echo "$alone"
lost=$(field "$alone" tables_lost)
[ "${lost:-0}" -ge 1 ] || { echo "customers: nobody served and nobody left angry"; exit 1; }
echo "customers: ok"

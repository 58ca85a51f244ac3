#!/bin/bash
# Career day 0: the first guest queues, recorded mouse input drags it onto the two-seat table,
# and the run differs from one where nobody touches the mouse. Day 1, left alone, loses its
# unserved guests.
set -eu
game="$1"
build="$2"
if [ ! -f "$build/packs/1/0.qlp" ]; then
    echo "customers: no content pack in $build (packs/1/0.qlp); skipped"
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The day starts when Play on the start panel (400, 430) is pressed and the panel has faded out,
# about frame 110. The first guest arrives after 3 s and stands on the front place (104, 504)
# once faded in; table 1 (two seats) stands at (376, 290). Frames are ticks of 1/85 s.
cat > "$work/drag.txt" <<'INPUT'
80 move 400 430
90 down 0
92 up 0
615 move 104 500
620 down 0
625 move 200 420
630 move 300 340
635 move 360 300
645 up 0
655 move 600 500
INPUT

run() {
    "$game" --headless --seed 1 --summary --user-dir "$work/user" --data-dir "$build" "$@"
}
field() {
    echo "$1" | sed -n "s/.*\"$2\":\([^,}]*\).*/\1/p"
}

with_input=$(run --day 0 --frames 3000 --input "$work/drag.txt")
echo "$with_input"
head -n 3 "$work/drag.txt" > "$work/play.txt"
without=$(run --day 0 --frames 3000 --input "$work/play.txt")
echo "$without"
[ "$(field "$with_input" trace)" != "$(field "$without" trace)" ] ||
    { echo "customers: the drag changed nothing"; exit 1; }
# Dropped on the floor the guest goes back to the queue: that run is neither of the two.
sed 's/^635 move 360 300$/635 move 600 500/' "$work/drag.txt" > "$work/floor.txt"
floor=$(run --day 0 --frames 3000 --input "$work/floor.txt")
[ "$(field "$floor" trace)" != "$(field "$with_input" trace)" ] ||
    { echo "customers: the guest was not seated at the table"; exit 1; }
again=$(run --day 0 --frames 3000 --input "$work/drag.txt")
[ "$with_input" = "$again" ] || { echo "customers: two runs with one seed and input differ"; exit 1; }

# The seated guest reads and waves: the screenshot run reaches the same state without trouble.
run --day 0 --frames 1001 --input "$work/drag.txt" --screenshot "$work/shot.png" --at-frame 1000 >/dev/null

alone=$(run --day 1 --frames 6000)
echo "$alone"
lost=$(field "$alone" tables_lost)
[ "${lost:-0}" -ge 1 ] || { echo "customers: nobody served and nobody left angry"; exit 1; }
echo "customers: ok"

#!/usr/bin/env bash
# `tumblewick-tool route`: the waiter's routes of the design's examples, "no route" with exit 1,
# and one line with exit 2 for a malformed grid or malformed arguments.
set -euo pipefail
game=$1; build=$2
tool="$build/tumblewick-tool"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

grid() {  # FILE: an open 50 x 37 grid, then each "COL ROW" of stdin blocked
  python3 -c '
import sys
rows = [["."] * 50 for _ in range(37)]
for line in sys.stdin:
    if line.strip():
        c, r = map(int, line.split())
        rows[r][c] = "#"
open(sys.argv[1], "w").write("".join("".join(r) + "\n" for r in rows))
' "$1"
}

expect() {  # EXPECTED_STATUS EXPECTED_OUTPUT ARGS...
  local want_status=$1 want_output=$2 status=0 output
  shift 2
  output=$("$tool" route "$@" 2>&1) || status=$?
  if [ "$status" != "$want_status" ] || [ "$output" != "$want_output" ]; then
    printf 'route %s: got status %s and\n%s\nexpected status %s and\n%s\n' "$*" "$status" "$output" \
      "$want_status" "$want_output"
    exit 1
  fi
}

grid "$work/open.txt" </dev/null
expect 0 "72 72" "$work/open.txt" 4 4 4 4
expect 0 $'88 8\n88 56' "$work/open.txt" 0 0 5 3

# A blocked goal (an object's own cell) is reached; walled in on all four sides it is not.
printf '10 10\n' | grid "$work/object.txt"
expect 0 "168 168" "$work/object.txt" 2 10 10 10
printf '10 10\n9 10\n11 10\n10 9\n10 11\n' | grid "$work/walled.txt"
expect 1 "no route" "$work/walled.txt" 2 10 10 10
expect 1 "no route" "$work/open.txt" 0 0 50 3

# The counter cells cut off from each other: the passages join them, a diagonal one in one leg.
python3 - "$work/pockets.txt" <<'EOF'
import sys
rows = [['#'] * 50 for _ in range(37)]
for c, r in [(45, 12), (23, 9), (17, 9), (43, 9), (43, 10)]:
    rows[r][c] = '.'
open(sys.argv[1], 'w').write(''.join(''.join(r) + '\n' for r in rows))
EOF
links=45,12,23,9,17,9,43,9
expect 0 $'376 152\n280 152\n696 152\n696 168' "$work/pockets.txt" 45 12 43 10 --links "$links"
expect 1 "no route" "$work/pockets.txt" 45 12 43 10

# Malformed input: one line, exit 2.
head -n 36 "$work/open.txt" > "$work/short.txt"
expect 2 "tumblewick-tool route: grid file '$work/short.txt' has 36 lines, not 37" "$work/short.txt" 0 0 1 1
sed '3s/^./../' "$work/open.txt" > "$work/wide.txt"
expect 2 "tumblewick-tool route: grid line 3 has 51 characters, not 50" "$work/wide.txt" 0 0 1 1
expect 2 "tumblewick-tool route: cannot read grid file '$work/none.txt'" "$work/none.txt" 0 0 1 1
expect 2 "tumblewick-tool route: bad cell coordinate 'x'" "$work/open.txt" 0 x 1 1
expect 2 "tumblewick-tool route: --links needs 8 numbers (four cells), got '1,2,3'" "$work/open.txt" 0 0 1 1 \
  --links 1,2,3
expect 2 "tumblewick-tool route: usage: route GRID FROM_COL FROM_ROW TO_COL TO_ROW [--links c0,r0,c1,r1,c2,r2,c3,r3]" \
  "$work/open.txt" 0 0 1
echo "route_tool: ok"

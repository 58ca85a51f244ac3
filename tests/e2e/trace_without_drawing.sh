#!/usr/bin/env bash
# A headless run without GL skips the restaurant's render pass: its trace must equal the trace of
# the same run drawn into an offscreen GL context, with the first guest dragged to a table.
set -uo pipefail
game=$1; build=$2
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
replays="$(cd "$(dirname "$0")/../fixtures/replays" && pwd)"
options=(--headless --day 0 --seed 1 --frames 700 --input "$replays/day1_seat_first_guest.input" --summary
  --user-dir "$work/user" --data-dir "$build")

without=$("$game" "${options[@]}") || { echo "the run without GL failed"; exit 1; }
with=$(SDL_VIDEODRIVER=offscreen "$game" "${options[@]}" --screenshot "$work/shot.png" --at-frame 699 2>&1)
status=$?
[ "$status" -ne "$TW_NO_GL_STATUS" ] || skip_test "no OpenGL context can be made on this machine"
[ "$status" -eq 0 ] || { echo "the run with GL exited $status: $with"; exit 1; }
[ "$with" = "$without" ] || { printf 'traces differ\n  without GL: %s\n  with GL:    %s\n' "$without" "$with"; exit 1; }

# The automatic player's day 1 past its first service: the waiter walks in front of and behind the
# tables, so the order in which the restaurant is drawn changes on the way.
options=(--headless --bot --day 0 --seed 1 --frames 1500 --summary --user-dir "$work/bot" --data-dir "$build")
without=$("$game" "${options[@]}") || { echo "the automatic player's run without GL failed"; exit 1; }
with=$(SDL_VIDEODRIVER=offscreen "$game" "${options[@]}" --screenshot "$work/bot.png" --at-frame 1499 2>&1) || {
  echo "the automatic player's run with GL failed: $with"
  exit 1
}
[ "$with" = "$without" ] || { printf 'automatic player: traces differ\n  without GL: %s\n  with GL:    %s\n' "$without" "$with"; exit 1; }
echo "trace_without_drawing: ok"

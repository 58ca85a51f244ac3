#!/usr/bin/env bash
# The game writes its memory at the start of a day, and scripts/soak's verdict on those lines
# tells a growing memory from a flat one with a story's pictures on top.
set -euo pipefail
game=$1; build=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

"$game" --headless --day 3 --frames 20 --data-dir "$build" --user-dir "$work/user" >/dev/null
grep -Eq '^Memory at the start of day 4 of world 1: [1-9][0-9]* KiB resident, [1-9][0-9]* KiB at the peak$' \
  "$work/user/Varnoc.log" || { echo "no memory line for the day in the log"; exit 1; }

# A log of day starts: WORLDS worlds of DAYS days, STEP KiB more each day, JUMP KiB more after a
# world's story.
log_of() {  # DAYS WORLDS STEP JUMP
  local days=$1 worlds=$2 step=$3 jump=$4 w d kib=20000
  for ((w = 1; w <= worlds; w++)); do
    for ((d = 1; d <= days; d++)); do
      echo "Memory at the start of day $d of world $w: $kib KiB resident, $((kib + 500)) KiB at the peak"
      kib=$((kib + step))
    done
    kib=$((kib + jump))
  done
}

verdict() {  # EXPECTED DAYS WORLDS STEP JUMP
  local expected=$1 status=0
  shift
  log_of "$@" >"$work/log"
  "$root/scripts/soak" --compare "$work/log" >"$work/out" 2>&1 || status=$?
  if [ "$status" != "$expected" ]; then
    echo "days $1, worlds $2, $3 KiB a day, $4 KiB after a story: status $status, expected $expected"
    cat "$work/out"
    exit 1
  fi
}

# status  days worlds  KiB a day  KiB after a story
verdict 0 20 1 0 0
verdict 0 20 3 0 2100
verdict 0 20 3 30 2100
verdict 1 20 1 1875 0
verdict 1 20 3 1875 0
verdict 1 20 3 0 12000
verdict 2 3 1 0 0
echo "soak memory: ok"

#!/usr/bin/env bash
# A headless run with SDL's offscreen GL context saves frame N as an 800 x 600 PNG.
set -uo pipefail
game=$1; build=$2
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

png_size() {  # width and height from the PNG's IHDR chunk
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%d %d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

out=$("$game" --headless --frames 6 --user-dir "$work" --data-dir "$build" --screenshot "$work/shot.png" --at-frame 4 2>&1)
status=$?
if [ "$status" -eq 3 ]; then
  echo "skipped: no OpenGL context can be made on this machine: $out"
  exit 0
fi
[ "$status" -eq 0 ] || { echo "screenshot run exited $status: $out"; exit 1; }
[ -s "$work/shot.png" ] || { echo "no PNG written"; exit 1; }
head -c 8 "$work/shot.png" | od -An -tx1 | grep -q '89 50 4e 47 0d 0a 1a 0a' || { echo "not a PNG"; exit 1; }
[ "$(png_size "$work/shot.png")" = "800 600" ] || { echo "PNG is $(png_size "$work/shot.png"), not 800 600"; exit 1; }

# A frame that never comes: a clear line and a failure status.
msg=$("$game" --headless --frames 2 --user-dir "$work" --data-dir "$build" --screenshot "$work/late.png" --at-frame 9 2>&1)
status=$?
[ "$status" -ne 0 ] || { echo "a missing frame reported success"; exit 1; }
[ ! -e "$work/late.png" ] || { echo "a late frame was written"; exit 1; }
case "$msg" in *"no screenshot written"*) ;; *) echo "unclear message: $msg"; exit 1;; esac
echo "screenshot: ok"

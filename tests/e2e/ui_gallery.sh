#!/usr/bin/env bash
# The widget gallery operated by recorded input: a check box ticked, list rows picked by a click
# and by dragging the list's slider, a scroll bar stepped by its arrow and dragged, the cursor
# resting on a live button. The report printed at exit is the expected one and repeats exactly;
# two screenshots of the same frame are the same bytes.
set -uo pipefail
game=$1; build=$2
here=$(cd "$(dirname "$0")" && pwd)
input=$here/../fixtures/ui_gallery_input.txt
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/lib/content.sh"
require_content "$build/data/config/ui_gallery.xml"

run() {
  "$game" --headless --ui-gallery data/config/ui_gallery.xml --frames 120 --input "$input" \
    --data-dir "$build" --user-dir "$work/user" "$@"
}

first=$(run 2>&1) || { echo "gallery run failed: $first"; exit 1; }
second=$(run 2>&1) || { echo "second gallery run failed: $second"; exit 1; }
[ "$first" = "$second" ] || { echo "the runs differ:"; diff <(echo "$first") <(echo "$second"); exit 1; }

expect() {
  grep -qxF -- "$1" <<<"$first" || { echo "missing: $1"; echo "$first"; exit 1; }
}
expect 'check_normal type=11 state=normal checked=1'
expect 'check_disabled type=11 state=disabled checked=0'
expect 'players type=10 state=normal selected=7 rows=8 first=3 text="Hiro"'
expect 'players_off type=10 state=normal selected=1 rows=3 first=0 text="Jonas"'
expect 'volume type=7 state=normal value=1'
expect 'volume_off type=7 state=normal value=5'
expect 'cursor x=290 y=90 state=hover animation=data/interface/cursor/cursor_hover.dds'
expect 'level selected=5'

# A layout that is not there: a clear line and a failure status.
msg=$("$game" --headless --ui-gallery "$work/none.xml" --frames 2 --data-dir "$build" --user-dir "$work/user" 2>&1)
[ $? -ne 0 ] || { echo "a missing gallery layout reported success"; exit 1; }
case "$msg" in *"no gallery layout"*) ;; *) echo "unclear message: $msg"; exit 1;; esac

# The same frame drawn twice is the same picture (drawing order does not depend on addresses).
for i in 1 2; do
  out=$(SDL_VIDEODRIVER=offscreen run --screenshot "$work/shot$i.png" --at-frame 60 2>&1)
  status=$?
  if [ "$status" -eq 3 ]; then
    echo "ui gallery: ok (screenshots skipped: no OpenGL context on this machine)"
    exit 0
  fi
  [ "$status" -eq 0 ] || { echo "screenshot run exited $status: $out"; exit 1; }
done
cmp -s "$work/shot1.png" "$work/shot2.png" || { echo "two screenshots of frame 60 differ"; exit 1; }
echo "ui gallery: ok"

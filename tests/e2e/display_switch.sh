#!/usr/bin/env bash
# Alt+Enter (full screen and back) by recorded input, where players press it:
# - in a day: the switch pauses the game, and every caption (the start panel's Play, the pause
#   panel's buttons, the Pause button) is drawn as in the same day paused by Escape;
# - over each panel of the change-player menu: the menu under the panel stays inactive, so a
#   click on its Back reaches nothing and the main menu never opens;
# - in Options: OK keeps the mode the switch chose (config.ini says FullScreen=1).
set -uo pipefail
game=$1; build=$2
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../fixtures
region=$here/lib/png_region.py
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "display_switch: $*"; exit 1; }
if [ ! -f "$build/packs/1/0.qlp" ]; then
  echo "display_switch: no content pack in $build; skipped"
  exit 0
fi

# Options: the switch made while the menu is open survives its OK.
"$game" --headless --windowed --frames 700 --seed 3 --user-dir "$work/options" --data-dir "$build" \
  --input "$fixtures/display_switch_options.input" >/dev/null || fail "options run failed"
grep -q '^FullScreen=1' "$work/options/config.ini" || fail "OK in Options undid the switch: $(cat "$work/options/config.ini")"

# The panels over the change-player menu.
"$game" --headless --windowed --frames 1600 --seed 3 --user-dir "$work/panels" --data-dir "$build" \
  --input "$fixtures/display_switch_panels.input" >/dev/null || fail "panels run failed"
log=$(sed -n '/the change-player menu opens/,$p' "$work/panels/Varnoc.log")
for panel in "enter-name panel" "already-exist panel" "delete-profile panel"; do
  case "$log" in *"Menus: the $panel opens"*) ;; *) fail "the $panel never opened";; esac
done
case "$log" in *"Menus: the main menu opens"*) fail "Back under a panel reached the menu after the switch";; esac
shown=$("$build/tumblewick-tool" save show "$work/panels/data.ssp")
case "$shown" in *'"name": "Bob"'*) ;; *) fail "the new player was not added";; esac

# The day, with the switch and without it: the same captions at the same frames.
shot() {  # NAME INPUT FRAME
  SDL_VIDEODRIVER=offscreen "$game" --headless --windowed --day 2 --seed 5 --frames $(($3 + 1)) \
    --user-dir "$work/day-$1-$3" --data-dir "$build" --input "$2" --screenshot "$work/$1-$3.png" --at-frame "$3" 2>&1
}
for frame in 250 750 1000; do
  out=$(shot switch "$fixtures/display_switch_day.input" $frame)
  status=$?
  if [ "$status" -eq 3 ]; then
    echo "display_switch: ok (screenshots skipped: no OpenGL context on this machine)"
    exit 0
  fi
  [ "$status" -eq 0 ] || fail "day run exited $status: $out"
  shot plain "$fixtures/display_switch_day_plain.input" $frame >/dev/null || fail "plain day run failed"
done
same() {  # FRAME X Y W H WHAT
  python3 "$region" same "$work/switch-$1.png" "$work/plain-$1.png" "$2" "$3" "$4" "$5" ||
    fail "$6 differs after the switch (frame $1)"
  [ "$(python3 "$region" lettering "$work/switch-$1.png" "$2" "$3" "$4" "$5")" -gt 20 ] ||
    fail "$6 has no lettering (frame $1)"
}
same 250 316 408 168 44 "the start panel's Play"
same 750 316 224 168 160 "the pause panel's buttons"
same 750 120 556 116 34 "the Pause button"
same 1000 120 556 116 34 "the Pause button after the pause"
echo "display_switch: ok"

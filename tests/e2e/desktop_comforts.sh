#!/bin/bash
# The desktop comforts through the headless game: losing the focus in a window pauses the day
# (the pause panel opens and game time stops), Alt+Enter switches to full screen (pausing the
# day for the switch) and config.ini keeps it, F12 saves a screenshot into the player's
# screenshots folder, logs it and says so on the screen.
set -eu
game="$1"
build="$2"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "desktop_comforts: $*"
    exit 1
}
field() {
    echo "$1" | sed -n "s/.*\"$2\":\([^,}]*\).*/\1/p"
}
run() {  # user-folder input-file options...
    local user=$1 input=$2
    shift 2
    "$game" --headless --seed 4 --day 2 --frames 900 --summary --user-dir "$work/$user" --data-dir "$build" \
        --input "$input" "$@"
}

# Play on the start panel (400, 430); the focus lost at frame 600 and back a frame later,
# against the same run without it; in a window (the shipped choice), and after Alt+Enter
# switched to full screen mid-day: the switch pauses the day, Continue (400, 246) resumes it,
# and config.ini keeps the choice. In full screen the pointer moves by the mouse's motion, one
# and a half times as far: 123 up from y 430 reaches y 245.
play='80 move 400 430\n88 down 0\n90 up 0\n'
away='600 activate 0 0\n601 activate 1 0\n'
switch='300 syskey 13\n400 move 400 307\n402 down 0\n404 up 0\n'
printf "$play" >"$work/window.txt"
printf "$play$away" >"$work/window-away.txt"
printf "$play$switch" >"$work/full.txt"
printf "$play$switch$away" >"$work/full-away.txt"
declare -A ticks
for name in window window-away full full-away; do
    summary=$(run "$name" "$work/$name.txt" --windowed)
    echo "$name: $summary"
    [ "$(field "$summary" mode)" = '"career"' ] || fail "$name: the day did not start"
    ticks[$name]=$(field "$summary" ticks)
done
[ $((ticks[full] + 90)) -lt "${ticks[window]}" ] ||
    fail "Alt+Enter mid-day did not pause the day (${ticks[full]} against ${ticks[window]} ticks)"
grep -q "Pause panel opens" "$work/full/Varnoc.log" || fail "Alt+Enter mid-day opened no pause panel"
grep -qx 'FullScreen=1' "$work/full/config.ini" || fail "Alt+Enter did not keep full screen in config.ini"
for mode in window full; do
    [ $((ticks[$mode-away] + 100)) -lt "${ticks[$mode]}" ] ||
        fail "$mode: game time went on after the focus was lost (${ticks[$mode-away]} against ${ticks[$mode]} ticks)"
done

# A click whose press and release reach the game within one frame (a touchpad's tap) presses Play.
printf '80 move 400 430\n88 down 0\n88 up 0\n' >"$work/tap.txt"
summary=$(run tap "$work/tap.txt" --windowed)
[ "$(field "$summary" mode)" = '"career"' ] || fail "a press and release on one frame did not click: $summary"
[ "$(field "$summary" ticks)" -gt 0 ] || fail "a press and release on one frame did not start the day: $summary"

# F12 saves the picture (the offscreen driver gives the headless game a GL context).
printf '30 key 123\n31 keyup 123\n' >"$work/f12.txt"
SDL_VIDEODRIVER=offscreen "$game" --headless --frames 40 --user-dir "$work/shot" --data-dir "$build" \
    --input "$work/f12.txt" --screenshot "$work/check.png" --at-frame 35
shots=("$work"/shot/screenshots/tumblewick-*.png)
[ -s "${shots[0]}" ] || fail "F12 saved no screenshot"
[ "$(head -c 8 "${shots[0]}" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the screenshot is no PNG"
grep -q "Screenshot saved: ${shots[0]}" "$work/shot/Varnoc.log" || fail "the log does not name the screenshot"
[ "$(stat -c %a "$work/shot/screenshots")" = 700 ] || fail "the screenshots folder is open to others"
# A few frames later the top of the screen names the file (the saved picture is taken before).
toast() { python3 "$(dirname "$0")/lib/png_region.py" lettering "$1" 150 10 500 28; }
[ "$(toast "$work/check.png")" -gt 500 ] || fail "F12 said nothing on the screen"
[ "$(toast "${shots[0]}")" -lt 100 ] || fail "the saved screenshot shows the notice about itself"
echo "desktop_comforts: focus loss and Alt+Enter pause the day, quick taps click, F12 saves and says so"

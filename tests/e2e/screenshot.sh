#!/usr/bin/env bash
# A headless run with SDL's offscreen GL context saves frame N as an 800 x 600 PNG that shows
# what was drawn: the front screen's left window, away from the menu and the cursor, matches its
# picture in the content pack (a picture upside down, in other colours or missing does not).
set -uo pipefail
game=$1; build=$2
source "$(dirname "$0")/lib/content.sh"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

front="$build/data/interface/menus/front.dds"
require_content "$front"

out=$("$game" --headless --frames 6 --user-dir "$work" --data-dir "$build" --screenshot "$work/shot.png" --at-frame 4 2>&1)
status=$?
[ "$status" -ne "$TW_NO_GL_STATUS" ] || skip_test "no OpenGL context can be made on this machine: $out"
[ "$status" -eq 0 ] || { echo "screenshot run exited $status: $out"; exit 1; }
[ -s "$work/shot.png" ] || { echo "no PNG written"; exit 1; }
tw_python - "$work/shot.png" "$front" <<'PY' || exit 1
import sys
from PIL import Image, ImageChops, ImageStat
shot = Image.open(sys.argv[1])
if shot.format != "PNG" or shot.size != (800, 600):
    sys.exit("the screenshot is %s %s, not an 800 x 600 PNG" % (shot.format, shot.size))
# The left window with its flower box: still, and drawn 1:1 from the picture at frame 4 (only
# a touch darker while the screen fades in).
region = (20, 240, 260, 440)
got = shot.convert("RGB").crop(region)
want = Image.open(sys.argv[2]).convert("RGB").crop(region)
difference = ImageStat.Stat(ImageChops.difference(got, want))
mean, worst = max(difference.mean), max(high for low, high in difference.extrema)
if mean > 20 or worst > 64:
    sys.exit("the window region differs from its picture: mean %.1f, at most %d" % (mean, worst))
PY

# A frame that never comes: a clear line and a failure status.
msg=$("$game" --headless --frames 2 --user-dir "$work" --data-dir "$build" --screenshot "$work/late.png" --at-frame 9 2>&1)
status=$?
[ "$status" -ne 0 ] || { echo "a missing frame reported success"; exit 1; }
[ ! -e "$work/late.png" ] || { echo "a late frame was written"; exit 1; }
case "$msg" in *"no screenshot written"*) ;; *) echo "unclear message: $msg"; exit 1;; esac
echo "screenshot: ok"

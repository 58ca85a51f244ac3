#!/usr/bin/env bash
# Day 0 drawn by a headless run with SDL's offscreen GL context: frame 600 is an 800 x 600 PNG
# with the restaurant on it (not all black).
set -uo pipefail
game=$1; build=$2
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp" "$build/data/config/levels.xml"

out=$("$game" --headless --day 0 --seed 1 --frames 601 --screenshot "$work/day0.png" --at-frame 600 \
      --data-dir "$build" --user-dir "$work/user" 2>&1)
status=$?
[ "$status" -ne "$TW_NO_GL_STATUS" ] || skip_test "no OpenGL context can be made on this machine: $out"
[ "$status" -eq 0 ] || { echo "day run exited $status: $out"; exit 1; }
[ -s "$work/day0.png" ] || { echo "no PNG written"; exit 1; }

# An 800 x 600 PNG, not all black: at least a quarter of the pixels are lit.
tw_python - "$work/day0.png" <<'PY' || exit 1
import sys
from PIL import Image
picture = Image.open(sys.argv[1])
if picture.format != "PNG" or picture.size != (800, 600):
    sys.exit("the screenshot is %s %s, not an 800 x 600 PNG" % (picture.format, picture.size))
picture = picture.convert("RGB")
lit = sum(1 for pixel in picture.getdata() if any(pixel))
if lit < picture.width * picture.height // 4:
    sys.exit("the picture is (nearly) all black: %d lit pixels" % lit)
PY
echo "day screenshot: ok"

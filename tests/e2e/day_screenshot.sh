#!/usr/bin/env bash
# Day 0 drawn by a headless run with SDL's offscreen GL context: frame 600 is an 800 x 600 PNG
# with the restaurant on it (not all black).
set -uo pipefail
game=$1; build=$2
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

if [ ! -f "$build/packs/1/0.qlp" ] || [ ! -f "$build/data/config/levels.xml" ]; then
  echo "skipped: no content pack in $build (build the content target)"
  exit 0
fi

png_size() {  # width and height from the PNG's IHDR chunk
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%d %d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

out=$("$game" --headless --day 0 --seed 1 --frames 601 --screenshot "$work/day0.png" --at-frame 600 \
      --data-dir "$build" --user-dir "$work/user" 2>&1)
status=$?
if [ "$status" -eq 3 ]; then
  echo "skipped: no OpenGL context can be made on this machine: $out"
  exit 0
fi
[ "$status" -eq 0 ] || { echo "day run exited $status: $out"; exit 1; }
[ -s "$work/day0.png" ] || { echo "no PNG written"; exit 1; }
[ "$(png_size "$work/day0.png")" = "800 600" ] || { echo "PNG is $(png_size "$work/day0.png"), not 800 600"; exit 1; }

# Not all black: the PNG's rows, unfiltered, hold lit pixels.
python3 - "$work/day0.png" <<'PY' || exit 1
import sys, zlib, struct
data = open(sys.argv[1], "rb").read()
pos, idat, width, height, bpp = 8, b"", 0, 0, 4
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        bpp = {2: 3, 6: 4}.get(colour, 4)
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
raw = zlib.decompress(idat)
stride = width * bpp
prev = bytearray(stride)
lit = 0
for y in range(height):
    kind = raw[y * (stride + 1)]
    row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = row[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if kind == 1: row[i] = (row[i] + a) & 255
        elif kind == 2: row[i] = (row[i] + b) & 255
        elif kind == 3: row[i] = (row[i] + (a + b) // 2) & 255
        elif kind == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    lit += sum(1 for x in range(0, stride, bpp) if row[x] or row[x + 1] or row[x + 2])
    prev = row
if lit < width * height // 4:
    print("the picture is (nearly) all black: %d lit pixels" % lit)
    sys.exit(1)
PY
echo "day screenshot: ok"

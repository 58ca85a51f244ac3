#!/usr/bin/env python3
"""Compares regions of the game's screenshots (8-bit RGB or RGBA PNG, no external modules).

  png_region.py same A.png B.png X Y W H    exit 0 when the region holds the same pixels in both
  png_region.py lettering A.png X Y W H     prints how many pixels of the region are light grey
                                            or white (the captions' letters; neither a coloured
                                            button nor a black box)
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    pos, idat, width, height, bpp = 8, b"", 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, _depth, colour = struct.unpack(">IIBB", body[:10])
            bpp = {2: 3, 6: 4}.get(colour, 4)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = row[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                row[i] = (row[i] + a) & 255
            elif kind == 2:
                row[i] = (row[i] + b) & 255
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(row)
        prev = row
    return rows, bpp


def region(path, x, y, w, h):
    rows, bpp = read_png(path)
    return [[tuple(rows[j][i * bpp:i * bpp + 3]) for i in range(x, x + w)] for j in range(y, y + h)]


def main(argv):
    if argv[1] == "same":
        x, y, w, h = map(int, argv[4:8])
        return 0 if region(argv[2], x, y, w, h) == region(argv[3], x, y, w, h) else 1
    if argv[1] == "lettering":
        x, y, w, h = map(int, argv[3:7])
        print(sum(1 for line in region(argv[2], x, y, w, h) for p in line if max(p) - min(p) < 24 and min(p) > 90))
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

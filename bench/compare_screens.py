#!/usr/bin/env python3
"""Compares two folders of PNG screenshots of the same names, picture by picture.

Usage: bench/compare_screens.py BEFORE_DIR AFTER_DIR [TOLERANCE]

For each picture it prints the mean absolute difference per channel (0-255) and the share of
pixels that differ by more than 24 in some channel; a picture whose mean difference is above
TOLERANCE (default 1.0) counts as changed and makes the exit status 1. Reads 8-bit RGB/RGBA
PNGs without interlacing, which is what the game and its tests write.
"""
import os
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace or colour not in (2, 6):
                raise ValueError(path + ": unsupported PNG layout")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        base = y * (stride + 1)
        kind, line = raw[base], bytearray(raw[base + 1:base + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def compare(before, after):
    wa, ha, ca, ra = read_png(before)
    wb, hb, cb, rb = read_png(after)
    if (wa, ha) != (wb, hb):
        return float("inf"), 1.0
    total, far = 0, 0
    for y in range(ha):
        la, lb = ra[y], rb[y]
        for x in range(wa):
            d = max(abs(la[x * ca + k] - lb[x * cb + k]) for k in range(3))
            total += sum(abs(la[x * ca + k] - lb[x * cb + k]) for k in range(3))
            far += d > 24
    return total / (wa * ha * 3), far / (wa * ha)


def main():
    before, after = sys.argv[1], sys.argv[2]
    tolerance = float(sys.argv[3]) if len(sys.argv) > 3 else 1.0
    changed = 0
    for name in sorted(os.listdir(before)):
        if not name.endswith(".png"):
            continue
        other = os.path.join(after, name)
        if not os.path.exists(other):
            print(f"{name}: missing")
            changed += 1
            continue
        mean, far = compare(os.path.join(before, name), other)
        mark = "CHANGED" if mean > tolerance else "ok"
        print(f"{name}: mean {mean:.3f}, {far * 100:.2f}% of pixels off by more than 24 {mark}")
        changed += mean > tolerance
    print(f"{changed} changed")
    return 1 if changed else 0


if __name__ == "__main__":
    sys.exit(main())

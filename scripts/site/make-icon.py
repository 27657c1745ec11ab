#!/usr/bin/env python3
"""make-icon.py SIZE FILE [--maskable]: draws the game's home-screen icon as a PNG: a white
ball above a floating platform's rings on the evening sky. Plain Python, no image library.
--maskable draws it smaller, inside the middle circle a phone's icon mask always keeps
(four fifths of the width), with the sky to the edges for the mask to cut."""
import math
import struct
import sys
import zlib

SKY_TOP = (58, 92, 170)
SKY_LOW = (20, 28, 51)
RINGS = [(1.00, (240, 240, 240)), (0.78, (230, 70, 60)), (0.56, (250, 200, 60)),
         (0.34, (70, 170, 90)), (0.14, (250, 250, 250))]


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


# The share of the width the drawing takes in a maskable icon: inside the safe circle.
MASKABLE_SCALE = 0.72


def pixel(x, y, size, scale=1.0):
    u, v = (x + 0.5) / size, (y + 0.5) / size
    u, v = 0.5 + (u - 0.5) / scale, 0.5 + (v - 0.5) / scale
    colour = mix(SKY_TOP, SKY_LOW, min(1.0, max(0.0, v)))
    # The platform: rings seen from above at a slant (an ellipse).
    dx, dy = (u - 0.5) / 0.40, (v - 0.68) / 0.16
    r = math.hypot(dx, dy)
    for radius, ring in RINGS:
        if r <= radius:
            colour = ring
    # The ball, with a soft shade on its lower side.
    bx, by = (u - 0.5) / 0.13, (v - 0.36) / 0.13
    d = math.hypot(bx, by)
    if d <= 1.0:
        colour = mix((255, 255, 255), (170, 180, 200), max(0.0, (bx + by) * 0.5))
    return colour


def main():
    if len(sys.argv) not in (3, 4) or (len(sys.argv) == 4 and sys.argv[3] != "--maskable"):
        sys.exit("usage: make-icon.py SIZE FILE [--maskable]")
    size, out = int(sys.argv[1]), sys.argv[2]
    scale = MASKABLE_SCALE if len(sys.argv) == 4 else 1.0
    rows = b"".join(
        b"\x00" + b"".join(bytes(pixel(x, y, size, scale)) for x in range(size))
        for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()

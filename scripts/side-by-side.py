#!/usr/bin/env python3
"""Sets the look-<name>.png pictures of two builds side by side, the earlier on the left.

    scripts/side-by-side.py BEFORE_SCREENSHOTS AFTER_SCREENSHOTS OUT_DIR

Both folders are a build's screenshots folder after its screen_looks test program ran. For every
look-<name>.png found in both, OUT_DIR/<name>.png holds the two pictures with a white gap between
them. Needs only the Python standard library (8-bit RGB or RGBA PNGs, as the screen tests write).
"""
import os
import struct
import sys
import zlib

GAP = 12


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(path + ": only 8-bit RGB or RGBA, not interlaced")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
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
        rgb = bytearray()
        for x in range(width):
            rgb += line[x * channels:x * channels + 3]
        rows.append(rgb)
        prev = line
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    before_dir, after_dir, out_dir = argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    names = sorted(n for n in os.listdir(after_dir) if n.startswith("look-") and n.endswith(".png"))
    made = 0
    for name in names:
        before_path = os.path.join(before_dir, name)
        if not os.path.exists(before_path):
            print("no earlier picture for " + name)
            continue
        wa, ha, left = read_png(before_path)
        wb, hb, right = read_png(os.path.join(after_dir, name))
        height = max(ha, hb)
        white_gap = bytearray(b"\xff" * 3 * GAP)
        rows = []
        for y in range(height):
            a = left[y] if y < ha else bytearray(b"\xff" * 3 * wa)
            b = right[y] if y < hb else bytearray(b"\xff" * 3 * wb)
            rows.append(a + white_gap + b)
        out = os.path.join(out_dir, name[len("look-"):])
        write_png(out, wa + GAP + wb, height, rows)
        print(out)
        made += 1
    return 0 if made else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

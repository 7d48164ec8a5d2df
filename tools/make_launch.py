#!/usr/bin/env python3
"""Draws the launch scene's animations (logo, splash, intro) as animated GIFs.

Every frame is generated here from a few shapes on a 16-colour palette, then written by a small
GIF89a encoder of our own (LZW), so the files need nothing beyond the standard library. SDL2_image
decodes them in the game; the engine reads their frame delays.

    python3 tools/make_launch.py      # rewrite data/launch/*.gif
"""

import math
import random
import struct
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
OUT_DIR = ROOT / "data" / "launch"
WIDTH, HEIGHT = 270, 480
FRAME_CENTISECONDS = 10  # 0.1 s a frame

PALETTE = [
    (0x1B, 0x2A, 0x49),  # 0 night blue
    (0xF2, 0xC1, 0x4E),  # 1 gold
    (0xFF, 0xF4, 0xDC),  # 2 parchment
    (0xFF, 0xFF, 0xFF),  # 3 white
    (0x3A, 0x2F, 0x5C),  # 4 violet
    (0xFF, 0x5A, 0x36),  # 5 ember
    (0x6B, 0x61, 0x57),  # 6 iron
    (0x2E, 0x2E, 0x38),  # 7 anvil dark
    (0x4C, 0xAF, 0x50),  # 8 green
    (0x3A, 0x7B, 0xD5),  # 9 blue
    (0xC9, 0xB4, 0x8F),  # 10 sand
    (0xFF, 0xE0, 0x66),  # 11 spark yellow
    (0x8A, 0x6E, 0x4B),  # 12 bronze
    (0x00, 0x00, 0x00),  # 13 black
    (0xC0, 0x50, 0x4D),  # 14 red
    (0x14, 0x1E, 0x33),  # 15 deep night
]


def lzw(pixels, min_code_size):
    """GIF's variable-width LZW of a list of palette indices, as bytes."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bit_buffer, bit_count = bytearray(), 0, 0

    def emit(code, width):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += width
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def fresh():
        return {(i,): i for i in range(clear)}

    table, width, next_code = fresh(), min_code_size + 1, end + 1
    emit(clear, width)
    current = ()
    for p in pixels:
        candidate = current + (p,)
        if candidate in table:
            current = candidate
            continue
        emit(table[current], width)
        if next_code < 4096:
            table[candidate] = next_code
            if next_code == (1 << width) and width < 12:
                width += 1
            next_code += 1
        else:
            emit(clear, width)
            table, width, next_code = fresh(), min_code_size + 1, end + 1
        current = (p,)
    if current:
        emit(table[current], width)
    emit(end, width)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def write_gif(path, frames, loop):
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF3, 0, 0)  # global table of 16 colours
    for r, g, b in PALETTE:
        data += bytes((r, g, b))
    if loop:
        data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for pixels in frames:
        data += b"\x21\xF9\x04\x00" + struct.pack("<H", FRAME_CENTISECONDS) + b"\x00\x00"
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        data += bytes((4,)) + sub_blocks(lzw(pixels, 4))
    data += b"\x3B"
    path.write_bytes(bytes(data))


class Canvas:
    def __init__(self, colour):
        self.px = [colour] * (WIDTH * HEIGHT)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, int(y0)), min(HEIGHT, int(y1))):
            row = y * WIDTH
            for x in range(max(0, int(x0)), min(WIDTH, int(x1))):
                self.px[row + x] = colour

    def disc(self, cx, cy, r, colour, inner=0.0):
        for y in range(max(0, int(cy - r)), min(HEIGHT, int(cy + r) + 1)):
            dy = y - cy
            for x in range(max(0, int(cx - r)), min(WIDTH, int(cx + r) + 1)):
                d2 = (x - cx) ** 2 + dy * dy
                if inner * inner <= d2 <= r * r:
                    self.px[y * WIDTH + x] = colour

    def diamond(self, cx, cy, r, colour):
        for y in range(max(0, int(cy - r)), min(HEIGHT, int(cy + r) + 1)):
            span = r - abs(y - cy)
            self.rect(cx - span, y, cx + span, y + 1, colour)


def ease_out(t):
    return 1 - (1 - t) ** 3


def logo_frames(count=12):
    frames = []
    for i in range(count):
        t = ease_out(min(1.0, i / (count * 0.6)))
        c = Canvas(0)
        c.disc(WIDTH / 2, HEIGHT / 2 - 30, 30 + 60 * t, 1)
        c.disc(WIDTH / 2, HEIGHT / 2 - 30, 22 + 50 * t, 4)
        # A hammer over the medallion: head and handle.
        s = t
        c.rect(WIDTH / 2 - 34 * s, HEIGHT / 2 - 62 * s, WIDTH / 2 + 34 * s, HEIGHT / 2 - 36 * s, 10)
        c.rect(WIDTH / 2 - 7 * s, HEIGHT / 2 - 36 * s, WIDTH / 2 + 7 * s, HEIGHT / 2 + 24 * s, 12)
        c.rect(WIDTH / 2 - 60 * t, HEIGHT / 2 + 80, WIDTH / 2 + 60 * t, HEIGHT / 2 + 86, 1)
        frames.append(c.px)
    return frames


def splash_frames(count=16):
    frames = []
    colours = [1, 5, 8, 9, 14]
    for i in range(count):
        c = Canvas(3)
        angle0 = i * 2 * math.pi / count
        for k, colour in enumerate(colours):
            a = angle0 + k * 2 * math.pi / len(colours)
            c.diamond(WIDTH / 2 + 70 * math.cos(a), HEIGHT / 2 - 40 + 70 * math.sin(a), 20, colour)
        c.diamond(WIDTH / 2, HEIGHT / 2 - 40, 26 + 6 * math.sin(angle0 * 2), 4)
        frames.append(c.px)
    return frames


def intro_frames(count=24):
    rng = random.Random(20261224)
    sparks = [(rng.uniform(-1, 1), rng.uniform(0.6, 1.4), rng.randrange(count)) for _ in range(40)]
    frames = []
    for i in range(count):
        c = Canvas(15)
        glow = 40 + 12 * math.sin(i * 2 * math.pi / 8)
        c.disc(WIDTH / 2, HEIGHT * 0.58, glow + 30, 4)
        c.disc(WIDTH / 2, HEIGHT * 0.58, glow, 5)
        # The anvil: top, waist and foot.
        c.rect(WIDTH / 2 - 80, HEIGHT * 0.62, WIDTH / 2 + 70, HEIGHT * 0.62 + 22, 6)
        c.rect(WIDTH / 2 - 30, HEIGHT * 0.62 + 22, WIDTH / 2 + 30, HEIGHT * 0.62 + 60, 7)
        c.rect(WIDTH / 2 - 60, HEIGHT * 0.62 + 60, WIDTH / 2 + 60, HEIGHT * 0.62 + 78, 6)
        # The hammer falls on every eighth frame.
        lift = abs(math.sin(i * math.pi / 8)) * 60
        c.rect(WIDTH / 2 - 26, HEIGHT * 0.62 - 40 - lift, WIDTH / 2 + 26, HEIGHT * 0.62 - 12 - lift, 10)
        c.rect(WIDTH / 2 + 20, HEIGHT * 0.62 - 32 - lift, WIDTH / 2 + 90, HEIGHT * 0.62 - 22 - lift, 12)
        for dx, speed, born in sparks:
            age = (i - born) % count
            x = WIDTH / 2 + dx * age * 9 * speed
            y = HEIGHT * 0.62 - age * 12 * speed + age * age * 0.6
            c.rect(x, y, x + 3, y + 3, 11 if age < count / 2 else 1)
        frames.append(c.px)
    return frames


def main():
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    write_gif(OUT_DIR / "logo.gif", logo_frames(), loop=False)
    write_gif(OUT_DIR / "splash.gif", splash_frames(), loop=False)
    write_gif(OUT_DIR / "intro.gif", intro_frames(), loop=False)


if __name__ == "__main__":
    main()

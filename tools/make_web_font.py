#!/usr/bin/env python3
"""Cuts the browser build's font out of a face that covers both Chinese scripts: only the glyphs
the game can show, so the page's download stays small.

    python3 tools/make_web_font.py OUT.ttf [--font FILE] [--source DIR]

The characters are every one the language files use, those of the other shipped texts (layouts,
settings, tables) and of the literal texts in the code, and printable ASCII for numbers and typed
input. Needs pyftsubset (Debian: fonttools) and the source face (Debian: fonts-wqy-microhei).
"""
import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_FONT = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
# The face inside the collection: WenQuanYi Micro Hei, the one the desktop build finds.
FACE_INDEX = 0
PRINTABLE_ASCII = "".join(chr(c) for c in range(0x20, 0x7F))
# Where the texts on screen come from, relative to the source tree.
TEXT_SOURCES = ("data/lang/*.txt", "data/**/*.toml", "data/tables/*.csv", "src/**/*.cpp", "src/**/*.h")


def characters(source: Path) -> str:
    seen = set(PRINTABLE_ASCII)
    for pattern in TEXT_SOURCES:
        for path in sorted(source.glob(pattern)):
            text = path.read_text(encoding="utf-8")
            seen.update(c for c in text if c.isprintable() and (ord(c) > 0x7F or c in PRINTABLE_ASCII))
    return "".join(sorted(seen))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out", type=Path)
    parser.add_argument("--font", type=Path, default=DEFAULT_FONT)
    parser.add_argument("--source", type=Path, default=ROOT)
    args = parser.parse_args()
    if not args.font.is_file():
        print(f"make_web_font: no font at {args.font} (Debian: fonts-wqy-microhei)", file=sys.stderr)
        return 1
    text = characters(args.source)
    args.out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as chars:
        chars.write(text)
        chars.flush()
        result = subprocess.run(
            ["pyftsubset", str(args.font), f"--font-number={FACE_INDEX}", f"--text-file={chars.name}",
             f"--output-file={args.out}", "--layout-features=*", "--no-hinting", "--desubroutinize"],
            check=False)
    if result.returncode != 0:
        print("make_web_font: pyftsubset failed", file=sys.stderr)
        return 1
    print(f"make_web_font: {len(text)} characters, {args.out.stat().st_size} bytes in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

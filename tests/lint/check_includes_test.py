#!/usr/bin/env python3
"""scripts/check-includes on small trees of its own: one line per offending include, naming the file,
the line, what it includes and the rule it breaks."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-includes"


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        result = subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True, text=True, check=False)
        return result.returncode, result.stderr.splitlines()


# Two layers, each with two folders that include each other only downwards.
SOUND = {
    "src/engine/core/Runtime.h": '#include "engine/ui/Canvas.h"\n',
    "src/engine/ui/Canvas.h": "#pragma once\n",
    "src/game/board/Board.h": '#include "engine/ui/Canvas.h"\n',
    "src/game/ui/Panel.h": '#include "game/board/Board.h"\n#include "engine/core/Runtime.h"\n',
    "tests/game/PanelTest.cpp": '#include "game/ui/Panel.h"\n',
}


class CheckIncludesTest(unittest.TestCase):
    def test_a_sound_tree_passes_silently(self):
        self.assertEqual(run(SOUND), (0, []))

    def test_each_offending_include_is_one_line_and_its_loops_are_not_told_again(self):
        cases = [
            ("a layer above", {"src/engine/ui/Canvas.h": '#pragma once\n#include "game/ui/Panel.h"\n'},
             ["src/engine/ui/Canvas.h:2: engine includes game/ui/Panel.h, a layer above it"]),
            ("a loop inside a layer", {"src/game/board/Board.h": '#include "engine/ui/Canvas.h"\n#include "game/ui/Panel.h"\n'},
             ["src/game/board/Board.h:2: game/board includes game/ui/Panel.h, "
              "closing the folder loop game/board -> game/ui -> game/board"]),
            ("the back end outside app", {"src/sdl/Window.h": "#pragma once\n",
                                          "src/game/ui/Panel.h": '#include "sdl/Window.h"\n'},
             ["src/game/ui/Panel.h:1: game includes the back end (sdl/Window.h); only app may"]),
            ("an SDL header outside the back end", {"tests/game/PanelTest.cpp": "#include <SDL.h>\n"},
             ["tests/game/PanelTest.cpp:1: an SDL or fontconfig header outside the back end (src/sdl)"]),
        ]
        for name, change, lines in cases:
            with self.subTest(name):
                status, output = run({**SOUND, **change})
                self.assertEqual(status, 1)
                self.assertEqual(output, lines + [f"check-includes: {len(lines)} problem(s)"])


if __name__ == "__main__":
    unittest.main()

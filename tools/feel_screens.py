#!/usr/bin/env python3
"""Screenshots of the board answering touches, and of the main screen's captions in every language.

Starts the built game under its own Xvfb display on a seeded profile, acts through xdotool where the
--ui-tree view says the slots are, and saves the frame on screen with the game's screenshot key (S)
at the moment that shows the answer: a piece held over an equal one, the burst just after a merge,
a refused drop shaking with its reason, the first-merge hint. The main screens are the frames shown
when their runs end.

    tools/feel_screens.py build/debug/src/rovane docs/screens
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

from panel_screens import find, seed

SIZE = (540, 960)
MAIN_SIZES = [(540, 960), (1080, 1920)]
LANGUAGES = ["Chinese", "English"]
MAIN_LANGUAGES = ["Chinese", "English", "Spanish"]
RUN_SECONDS = 16
HINT_DONE = ("firstMergeHintDone", "int", 1)
# Each answer: its board, and what the pointer and the screenshot key do, as xdotool steps; "@n"
# stands for the centre of slot n.
ANSWERS = {
    "drag": ([("slotEquInfo", "string", "0-3|1-3|2-2|4-5|5-4|6-1|"), HINT_DONE],
             ["mousemove", "@0", "sleep", "0.2", "mousedown", "1", "sleep", "0.2", "mousemove", "@5", "sleep", "0.2",
              "mousemove", "@1", "sleep", "0.4", "key", "s", "sleep", "0.3", "mouseup", "1"]),
    "merge": ([("slotEquInfo", "string", "0-3|1-3|2-2|4-5|5-4|6-1|"), HINT_DONE],
              ["mousemove", "@0", "sleep", "0.2", "mousedown", "1", "sleep", "0.2", "mousemove", "@1", "sleep", "0.3",
               "mouseup", "1", "sleep", "0.1", "key", "s"]),
    "refused": ([("slotEquInfo", "string", "0-10|1-10|2-3|4-2|"), HINT_DONE],
                ["mousemove", "@0", "sleep", "0.2", "mousedown", "1", "sleep", "0.2", "mousemove", "@1", "sleep",
                 "0.3", "mouseup", "1", "sleep", "0.32", "key", "s"]),
    # The pointer rests on the window, which takes the focus, away from the pieces.
    "hint": ([("slotEquInfo", "string", "0-2|6-2|9-1|")], ["mousemove", "@23", "sleep", "1.5", "key", "s"]),
}


def window_of(env):
    deadline = time.time() + 30
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--name", "^Rovane$"], env=env, capture_output=True,
                               text=True).stdout.split("\n")[0]
        if found:
            return found
        time.sleep(0.1)
    raise RuntimeError("the game's window did not open")


def answer(game, display, lang, name, extra, steps, out):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory() as data_dir:
        seed(game, data_dir, env, name, extra)
        tree = os.path.join(data_dir, "ui-tree.json")
        proc = subprocess.Popen([game, "--data-dir", data_dir, "--lang", lang, "--window", f"{SIZE[0]}x{SIZE[1]}",
                                 "--ui-tree", tree, "--run-for", str(RUN_SECONDS)], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = window_of(env)
        slots = {}
        for step in steps:
            if step.startswith("@"):
                slots[step] = find(tree, ["/Slot#" + step[1:]], time.time() + 30)
        command = ["xdotool"]
        for step in steps:
            if step.startswith("@"):
                command += ["--window", window, str(slots[step][0]), str(slots[step][1])]
            else:
                command.append(step)
        subprocess.run(command, env=env, check=True)
        if proc.wait(timeout=40) != 0:
            raise RuntimeError(f"{name} {lang}: the game failed")
        shots = sorted(glob.glob(os.path.join(data_dir, "screenshots", "*.png")))
        if not shots:
            raise RuntimeError(f"{name} {lang}: no screenshot was saved")
        target = os.path.join(out, f"feel_{name}_{lang}_{SIZE[0]}x{SIZE[1]}.png")
        shutil.copy(shots[-1], target)
        print(target)


def main_screen(game, display, lang, size, out):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory() as data_dir:
        seed(game, data_dir, env, "main", [HINT_DONE])
        shot = os.path.join(out, f"main_captions_{lang}_{size[0]}x{size[1]}.png")
        subprocess.run([game, "--data-dir", data_dir, "--lang", lang, "--window", f"{size[0]}x{size[1]}",
                        "--run-for", "12", "--screenshot", shot], env=env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        print(shot)


def main():
    game, out = sys.argv[1], sys.argv[2]
    display = f":{450 + os.getpid() % 300}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1200x2000x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    try:
        for lang in LANGUAGES:
            for name, (extra, steps) in ANSWERS.items():
                answer(game, display, lang, name, extra, steps, out)
        for lang in MAIN_LANGUAGES:
            for size in MAIN_SIZES:
                main_screen(game, display, lang, size, out)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Screenshots of the timed-bonus and offline-earnings panels, in Chinese and English, at 540x960
and 1080x1920, made as tools/panel_screens.py makes those of the progression panels.

    tools/reward_screens.py build/debug/src/rovane docs/screens
"""
import datetime
import os
import subprocess
import sys
import time

from panel_screens import LANGUAGES, SIZES, shoot

# The offline panel shows at start when the stored moment of leaving is this far back.
AWAY_SECONDS = 40 * 60


def left_moment():
    # The game's moments: whole seconds of local time since 0001-01-01.
    return str(int((datetime.datetime.now() - datetime.datetime(1, 1, 1)).total_seconds()) - AWAY_SECONDS)


# Each panel: what to press, in order, and what to add to the seeded profile.
PANELS = {
    "bonus_x2": ([["MainUI/", "/bonusGoldx2Btn"]], []),
    "bonus_offer": ([["MainUI/", "/bonusBtn"]], []),
    "offline": ([], [("rewardOfflineBegin", "string", None)]),
}


def main():
    game, out = sys.argv[1], sys.argv[2]
    display = f":{150 + os.getpid() % 300}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1200x2000x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    try:
        for lang in LANGUAGES:
            for size in SIZES:
                for panel, (presses, extra) in PANELS.items():
                    extra = [(key, kind, value if value is not None else left_moment()) for key, kind, value in extra]
                    shoot(game, display, lang, size, panel, presses, out, extra)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()

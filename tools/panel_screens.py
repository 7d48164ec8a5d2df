#!/usr/bin/env python3
"""Screenshots of the game's panels, in Chinese and English, at 540x960 and 1080x1920.

Starts the built game under its own Xvfb display on a seeded profile, opens each panel by clicking
what the --ui-tree view says is on screen, and keeps the frame shown when the run ends.

    tools/panel_screens.py build/debug/src/rovane docs/screens [--lang NAME ...] [--size WxH ...] [PANEL ...]

With panel names, only those panels are shot; --lang and --size (each may be given again) replace
the languages and sizes shot.
"""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

SIZES = [(540, 960), (1080, 1920)]
LANGUAGES = ["Chinese", "English"]
RUN_SECONDS = 14
# A profile with something to show: gold for the upgrades, diamonds for boxes, runes to socket.
SEED = [
    ("rovGoldCount", "string", "12.5K"),
    ("rovDiamondCount", "string", "120"),
    ("maxid", "int", 6),
    ("prestigeCanGet", "int", 7),
    ("curPretigeCount", "int", 12),
    ("slotEquInfo", "string", "0-5|1-4|2-4|3-3|4-2|5-6|"),
    ("slotRunesSlotCount0", "int", 2),
    ("slot0index0", "int", 3),
    ("slot0index1", "int", 12),
    ("runesCount1", "int", 4),
    ("runesCount2", "int", 1),
    ("runesCount6", "int", 7),
    ("runesCount11", "int", 2),
    ("runesCount14", "int", 1),
    ("todayBoxCount", "int", 6),
    ("hbmaxEquipId", "int", 6),
    ("achCVMergeItems", "string", "25"),
    # A player who agreed to the privacy consent: the consent panel stays away.
    ("showPrivacy", "int", 1),
]
# What a panel needs on top of the common profile.
PANEL_SEED = {
    "new_equipment": [("slotEquInfo", "string", "0-5|1-4|2-4|3-3|4-2|5-6|6-6|")],
    "privacy": [("showPrivacy", "int", 0)],
    # A first start, the consent not yet answered: the splash movie follows the logo only then.
    "launch_splash": [("showPrivacy", "int", 0)],
    # A Google Play player in the EU whom nobody asked yet: the ad network asks.
    "ad_consent": [("showPrivacy", "int", 0)],
    # A player some hours in, one rebirth behind them.
    "statistics": [("statPlayTime", "int", 20160), ("statGoldTotal", "string", "3.21M"),
                   ("statGoldRebirth", "string", "812.5K"), ("statMerges", "int", 1234), ("statForged", "int", 2890),
                   ("statRebirths", "int", 1), ("statAdsWatched", "int", 7), ("statOfflinePaid", "int", 10800),
                   ("statHighestWeapon", "int", 12), ("statHighestShield", "int", 6)],
}
# Each panel: what to press, in order. A press names the path parts of an active widget; a drag is
# ("drag", from, to), from one widget to another; ("wait", parts) waits for a widget without pressing
# it; ("key", k) presses a key.
PANELS = {
    "upgrade": [["/upgradeBtn"]],
    "level": [["/levelBtn"]],
    "level_info": [["/levelBtn"], ["LevelUI/", "/infoBtn"]],
    "prestige": [["/prestigeBtn"]],
    "box": [["/boxBtn"]],
    "open_box": [["/boxBtn"], ["BoxUI/", "/boxSlot1", "/btn"]],
    "slot": [["/Slot#0"]],
    "runes": [["/Slot#0"], ["SlotUI/", "/socket1"]],
    "runes_info": [["/Slot#0"], ["SlotUI/", "/socket1"], ["RunesUI/", "/groupProfit/", "/item1"]],
    "main_badges": [],
    "daily_reward": [["/dailyRewardBtn"]],
    "get": [["/dailyRewardBtn"], ["DailyRewardUI/", "/cell1/", "/btn"]],
    "achievement": [["/achBtn"]],
    "handbook": [["/handBookBtn"]],
    "handbook_shield": [["/handBookBtn"], ["HandBookUI/", "/tab2"]],
    "guide": [["/guideBtn"]],
    "guide_runes": [["/guideBtn"], ["GuideUI/", "/btn2"]],
    "new_equipment": [("drag", ["/Slot#5"], ["/Slot#6"])],
    "setting": [["/settingBtn"]],
    "gift_code": [["/settingBtn"], ["SettingUI/", "/giftCodeBtn"]],
    "privacy_choices": [["/settingBtn"], ["SettingUI/", "/privacyChoicesBtn"]],
    "statistics": [["/settingBtn"], ["SettingUI/", "/statisticsBtn"]],
    "export": [["/settingBtn"], ["SettingUI/", "/exportBtn"]],
    "bag": [["/bagBtn"]],
    "qd": [],
    # Not asked yet: the consent panel shows as the game starts.
    "privacy": [],
    # The studio's rating and promotion panels, opened by their entries on the main screen.
    "rate_us": [["/rateUsEntry"]],
    "promotion": [["/moreGamesEntry"]],
    # The simulated network's adverts: a rewarded ad playing, the same ad once its reward is granted,
    # and an interstitial (the I key of a debug run).
    "ad_overlay": [["/autoMergeBtn"], ["MessageBox", "/okButton"]],
    "ad_overlay_rewarded": [["/autoMergeBtn"], ["MessageBox", "/okButton"]],
    "interstitial": [("wait", ["/autoMergeBtn"]), ("key", "i")],
    # The launch scenes of a window's start, each shot by ending the run while it plays. The loading
    # screen after them shows only while the tables are still loading, which they no longer are by then.
    "launch_logo": [],
    "launch_splash": [],
    # TapTap's login panel, shown as a TapTap build starts.
    "tap_login": [("wait", ["TapLoginUI/", "/tapLoginBtn"])],
    # The ad network's own consent question to a user in the EU on a store that asks for the game.
    "ad_consent": [("wait", ["AdConsentDialog/", "/adConsentAgreeBtn"])],
    # The quit-only box of a start without the network.
    "offline_box": [("wait", ["MessageBox", "/okButton"])],
    # The thank-you letter, in place of the merge unlock's ad.
    "thanks": [["/autoMergeBtn"], ["MessageBox", "/okButton"], ("wait", ["ThanksUI/", "/ThanksRoot"])],
}
# What a panel needs in the settings file, as (text in the shipped file, its replacement): the daily
# store prompt shows at the first start of the day on TapTap once it has a store page.
PANEL_SETTINGS = {
    "qd": [('tapTapStore = ""', 'tapTapStore = "https://tap.example/rovane?channel=TapTap"')],
    "thanks": [("thankShowAdCount = 2", "thankShowAdCount = 0")],
    "tap_login": [("TapTap = false", "TapTap = true")],
    "ad_consent": [('region = ""', 'region = "DE"')],
}
DATA_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "data")
# Panels shot later than RUN_SECONDS, or with more on the command line.
PANEL_RUN_SECONDS = {"ad_overlay_rewarded": 36, "launch_logo": 1, "launch_splash": 2}
PANEL_ARGS = {"interstitial": ["--debug"], "offline_box": ["--offline"], "ad_consent": ["--channel", "GooglePlay"]}


def seed(game, data_dir, env, panel, extra=()):
    subprocess.run([game, "--headless", "--run-for", "0", "--data-dir", data_dir], env=env, check=True,
                   stdout=subprocess.DEVNULL)
    db = sqlite3.connect(os.path.join(data_dir, "settings.db"))
    db.executemany("INSERT OR REPLACE INTO entries (key, type, value) VALUES (?, ?, ?)",
                   SEED + PANEL_SEED.get(panel, []) + list(extra))
    # The entries are sealed by a checksum the game writes: handed back as the unsealed format before
    # it, the store seals them as it opens instead of setting the seeded profile aside as damaged.
    db.execute("DROP TABLE IF EXISTS seal")
    db.execute("PRAGMA user_version = 1")
    db.commit()
    db.close()


def assets_for(panel, folder):
    """The arguments that give the game the shipped data with the panel's settings, if it has any."""
    changes = PANEL_SETTINGS.get(panel)
    if not changes:
        return []
    assets = os.path.join(folder, "assets")
    os.makedirs(os.path.join(assets, "config"))
    for name in os.listdir(DATA_DIR):
        if name != "config":
            os.symlink(os.path.realpath(os.path.join(DATA_DIR, name)), os.path.join(assets, name))
    for name in os.listdir(os.path.join(DATA_DIR, "config")):
        with open(os.path.join(DATA_DIR, "config", name), encoding="utf-8") as f:
            text = f.read()
        if name == "settings.toml":
            for old, new in changes:
                if old not in text:
                    raise RuntimeError(f"{panel}: the settings hold no {old}")
                text = text.replace(old, new, 1)
        with open(os.path.join(assets, "config", name), "w", encoding="utf-8") as f:
            f.write(text)
    return ["--assets", assets]


def centre(tree_path, parts):
    try:
        with open(tree_path, encoding="utf-8") as f:
            tree = json.load(f)
    except (OSError, ValueError):
        return None
    for node in tree:
        path = node.get("path", "")
        if node.get("active") and all(p in path for p in parts) and path.endswith(parts[-1]):
            x, y, w, h = node["rect"]
            return int(x + w / 2), int(y + h / 2)
    return None


def find(tree_path, parts, deadline):
    # The view is written at most once a second: a place seen twice that far apart has stopped moving
    # (panels pop out with an animation).
    last = None
    while time.time() < deadline:
        here = centre(tree_path, parts)
        if here is not None and here == last:
            return here
        last = here
        time.sleep(1.1)
    raise RuntimeError("not on screen: " + " ".join(parts))


def shoot(game, display, lang, size, panel, presses, out, extra_seed=()):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory() as data_dir:
        seed(game, data_dir, env, panel, extra_seed)
        tree = os.path.join(data_dir, "ui-tree.json")
        shot = os.path.join(out, f"{panel}_{lang}_{size[0]}x{size[1]}.png")
        run_for = PANEL_RUN_SECONDS.get(panel, RUN_SECONDS)
        proc = subprocess.Popen([game, "--data-dir", data_dir, "--lang", lang, "--window", f"{size[0]}x{size[1]}",
                                 "--ui-tree", tree, "--run-for", str(run_for), "--screenshot", shot]
                                + assets_for(panel, data_dir) + PANEL_ARGS.get(panel, []), env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 30
        window = ""
        while not window and time.time() < deadline:
            window = subprocess.run(["xdotool", "search", "--name", "^Rovane$"], env=env, capture_output=True,
                                    text=True).stdout.split("\n")[0]
            time.sleep(0.1)
        for press in presses:
            if press[0] == "wait":
                find(tree, press[1], time.time() + 30)
                continue
            if press[0] == "key":
                subprocess.run(["xdotool", "windowfocus", "--sync", window, "sleep", "0.2", "key", press[1]], env=env,
                               check=True)
                continue
            if press[0] == "drag":
                (x, y), (to_x, to_y) = find(tree, press[1], time.time() + 30), find(tree, press[2], time.time() + 30)
                subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "sleep", "0.2",
                                "mousedown", "1", "sleep", "0.2", "mousemove", "--window", window, str(to_x),
                                str(to_y), "sleep", "0.2", "mouseup", "1", "sleep", "0.4"], env=env, check=True)
                continue
            x, y = find(tree, press, time.time() + 30)
            subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "sleep", "0.1", "click", "1",
                            "sleep", "0.4"], env=env, check=True)
        if proc.wait(timeout=run_for + 30) != 0:
            raise RuntimeError(f"{panel} {lang} {size}: the game failed")
        print(shot)


def options(args):
    """The panels named, and the languages and sizes asked for (the defaults when none are)."""
    panels, langs, sizes = set(), [], []
    while args:
        arg = args.pop(0)
        if arg == "--lang":
            langs.append(args.pop(0))
        elif arg == "--size":
            width, height = args.pop(0).split("x")
            sizes.append((int(width), int(height)))
        else:
            panels.add(arg)
    return panels, langs or LANGUAGES, sizes or SIZES


def main():
    game, out = sys.argv[1], sys.argv[2]
    only, langs, sizes = options(sys.argv[3:])
    display = f":{150 + os.getpid() % 300}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1200x2000x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    try:
        for lang in langs:
            for size in sizes:
                for panel, presses in PANELS.items():
                    if only and panel not in only:
                        continue
                    shoot(game, display, lang, size, panel, presses, out)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()

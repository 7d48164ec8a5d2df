#!/usr/bin/env python3
"""The screenshot tool's seeded profile is the one the game plays: sound, not restored from a backup.

    panel_screens_seed_test.py GAME TOOLS_DIR
"""
import os
import subprocess
import sys
import tempfile

game, tools = sys.argv[1], sys.argv[2]
sys.path.insert(0, tools)
from panel_screens import SEED, seed  # noqa: E402

env = dict(os.environ, SDL_AUDIODRIVER="dummy")
with tempfile.TemporaryDirectory() as data_dir:
    seed(game, data_dir, env, "statistics")
    start = subprocess.run([game, "--headless", "--run-for", "0", "--data-dir", data_dir], env=env,
                           capture_output=True, text=True)
    check = subprocess.run([game, "store", "check", "--data-dir", data_dir], env=env, capture_output=True, text=True)
    dump = subprocess.run([game, "store", "dump", "--data-dir", data_dir], env=env, capture_output=True, text=True)
    stored = {line.split("\t")[0]: line.split("\t")[2] for line in dump.stdout.splitlines() if line.count("\t") == 2}
    failures = []
    if start.returncode != 0 or "damaged" in start.stderr:
        failures.append(f"the seeded start (exit {start.returncode}): {start.stderr.strip()}")
    if check.returncode != 0:
        failures.append(f"store check (exit {check.returncode}): {check.stdout.strip()} {check.stderr.strip()}")
    # The game writes amounts and the board in its own way; counts read back as they were seeded.
    for key, kind, value in SEED + [("statMerges", "int", 1234)]:
        if kind == "int" and stored.get(key) != str(value):
            failures.append(f"{key} is {stored.get(key)!r}, seeded {value!r}")
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)

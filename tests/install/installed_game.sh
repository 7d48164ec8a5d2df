#!/usr/bin/env bash
# Installs the build into a scratch prefix and plays the installed game from /: it must find its
# data beside itself and nowhere else, and a prefix without the data must say so in one line.
set -euo pipefail
usage="usage: installed_game.sh CMAKE BUILD_DIR SOURCE_DATA_DIR"
cmake=${1:?$usage}
build=${2:?$usage}
data=${3:?$usage}

# What a new profile starts with, as the store writes it.
readonly starting_gold="50.00"
readonly exit_startup_failure=1
readonly exit_bad_arguments=2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
rovane="$prefix/games/rovane"

fail() {
  echo "installed_game: $*" >&2
  exit 1
}

# Runs PROGRAM ARGS... from /, leaving its exit code in $status and its stderr in $errors.
run() {
  status=0
  errors=$( (cd / && "$@") 2>&1 >/dev/null) || status=$?
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

# The layout: the executable, exactly the source data, the menu entry and its icon.
[ -x "$rovane" ] || fail "no executable at $rovane"
diff -r "$data" "$prefix/share/games/rovane" >&2 || fail "share/games/rovane is not a copy of $data"
desktop="$prefix/share/applications/rovane.desktop"
[ -f "$desktop" ] || fail "no menu entry at $desktop"
for line in '[Desktop Entry]' 'Type=Application' 'Exec=rovane' 'Icon=rovane' 'Categories=Game;LogicGame;'; do
  grep -qxF "$line" "$desktop" || fail "$desktop has no line '$line'"
done
for key in Name Comment; do
  grep -q "^$key=." "$desktop" || fail "$desktop has no $key"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/rovane.svg" ] || fail "no scalable icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" >&2 || fail "$desktop does not validate"
fi

# The documents a distribution ships: the copyright, the changelog and the manual page compressed,
# the AppStream metadata valid.
doc="$prefix/share/doc/rovane"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
  fail "no machine-readable copyright file at $doc/copyright"
gzip -dc "$doc/changelog.gz" | head -n 1 | grep -Eq '^rovane \([0-9][^)]*\) unstable; urgency=medium$' ||
  fail "$doc/changelog.gz does not open with a Debian changelog entry"
gzip -dc "$prefix/share/man/man6/rovane.6.gz" | grep -q '^\.TH ROVANE 6' || fail "no manual page rovane.6.gz"
metainfo="$prefix/share/metainfo/example.rovane.rovane.metainfo.xml"
[ -s "$metainfo" ] || fail "no AppStream metadata at $metainfo"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$metainfo" >&2 || fail "$metainfo does not validate"
fi
if grep -qF "$data" "$rovane"; then fail "the installed executable names the source data folder $data"; fi

# A minute of fast play from / leaves more gold than a new profile has.
save="$scratch/save"
run "$rovane" --headless --run-for 60 --fast --data-dir "$save"
[ "$status" -eq 0 ] || fail "the installed game exited $status: $errors"
gold=$(cd / && "$rovane" store dump --data-dir "$save" | awk -F '\t' '$1 == "rovGoldCount" { print $3 }')
echo "gold after a minute of play: $gold (a new profile has $starting_gold)"
[[ "$gold" =~ ^([0-9]+(\.[0-9]+)?)([A-Za-z]*)$ ]] || fail "unreadable gold '$gold'"
# A magnitude name (K, M, ...) means thousands or more.
if [ -z "${BASH_REMATCH[3]}" ]; then
  awk -v gold="${BASH_REMATCH[1]}" -v start="$starting_gold" 'BEGIN { exit !(gold > start) }' ||
    fail "gold did not grow: $gold"
fi

# Started through a link elsewhere, it still finds the data beside its real file.
mkdir "$scratch/elsewhere"
ln -s "$rovane" "$scratch/elsewhere/rovane"
run "$scratch/elsewhere/rovane" --headless --run-for 0 --fast --data-dir "$save"
[ "$status" -eq 0 ] || fail "the game started through a link exited $status: $errors"

# Without its data the game stops in one line naming the folder, and writes no player data.
mv "$prefix/share/games/rovane" "$scratch/moved-assets"
run "$rovane" --headless --run-for 0 --fast --data-dir "$scratch/unused"
[ "$status" -eq "$exit_startup_failure" ] || fail "without its data the game exited $status: $errors"
[ "$(printf '%s\n' "$errors" | wc -l)" -eq 1 ] || fail "more than one line: $errors"
[[ "$errors" == *"$prefix/share/games/rovane"* ]] || fail "the error does not name the folder: $errors"
[ ! -e "$scratch/unused" ] || fail "a failed start wrote player data"

# --assets points it at data moved elsewhere; a folder that is not there is a bad argument.
run "$rovane" --assets "$scratch/moved-assets" --headless --run-for 0 --fast --data-dir "$save"
[ "$status" -eq 0 ] || fail "--assets with the moved data exited $status: $errors"
run "$rovane" --assets "$scratch/nowhere" --headless --run-for 0 --fast --data-dir "$save"
[ "$status" -eq "$exit_bad_arguments" ] || fail "--assets with no folder exited $status: $errors"

echo "installed_game: the installed game plays from / with its own data"

# Sourced by the benchmarks. returning_player FROM TO CALM copies the data directory FROM (made by
# one run of the game) to TO as a returning player's: the privacy answer given, merges made (so no
# merge hint), no time away to pay for, all 24 slots holding pieces of levels 1 to 6. CALM 2
# switches calm animations off. The values change behind the store's seal, so the copy is marked as
# the store format before seals, which the game seals again when it opens it.
command -v sqlite3 >/dev/null || { echo "$0: needs sqlite3 to seed a returning player" >&2; exit 1; }
returning_player() {
  local from=$1 to=$2 calm=$3 slots="" i
  for i in $(seq 0 23); do slots+="$i-$(( i % 6 + 1 ))|"; done
  rm -rf "$to"
  cp -r "$from" "$to"
  sqlite3 "$to/settings.db" "insert or replace into entries values ('showPrivacy', 'int', 1);
    insert or replace into entries values ('statMerges', 'int', 5);
    insert or replace into entries values ('firstMergeHintDone', 'int', 1);
    insert or replace into entries values ('calmAnimations', 'int', $calm);
    insert or replace into entries values ('slotEquInfo', 'string', '$slots');
    delete from entries where key = 'rewardOfflineBegin';
    drop table if exists seal;
    pragma user_version = 1;"
}

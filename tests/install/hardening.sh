#!/usr/bin/env bash
# Checks that a built executable carries the hardening Debian's packages have: every symbol bound
# at start (BIND_NOW) behind a read-only relocation table, the stack protector in its code and, for
# a release build, the fortified C library calls (_FORTIFY_SOURCE).
set -euo pipefail
usage="usage: hardening.sh EXECUTABLE [fortified]"
binary=${1:?$usage}
fortified=${2:-}

fail() {
  echo "hardening: $binary: $*" >&2
  exit 1
}

command -v readelf >/dev/null || fail "readelf is missing (Debian: binutils)"
dynamic=$(readelf -d "$binary")
symbols=$(readelf --dyn-syms -W "$binary")
grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "no BIND_NOW: linked without -z now"
readelf -l "$binary" | grep -q 'GNU_RELRO' || fail "no GNU_RELRO segment: linked without -z relro"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no __stack_chk_fail: built without the stack protector"
if [ "$fortified" = fortified ]; then
  grep -Ev '__stack_chk_fail' <<<"$symbols" | grep -Eq '__[a-z0-9_]+_chk\b' ||
    fail "no fortified calls (__*_chk): built without _FORTIFY_SOURCE"
fi
echo "hardening: $binary: BIND_NOW, RELRO, stack protector${fortified:+, fortified calls}"

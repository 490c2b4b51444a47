#!/usr/bin/env bash
# playtest play in the test room: the players serve, lose and tap about as they should, and the game is the same
# for the same seed and taps at any frame step. The other test days, each event's day and the random players have
# scripts of their own.
set -euo pipefail
rig="$1"; data="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

play good test --player good
check good "d['finished'] and d['leftAngry'] == 0 and d['served'] >= 16 and d['scenes'] == ['preShift'] and d['unserved'] == []"
play good-again test --player good
[ "$(field checksum < "$work/good.json")" = "$(field checksum < "$work/good-again.json")" ] \
    || fail "the same seed gave another game"
play other-seed test --player good --seed 7
[ "$(field checksum < "$work/good.json")" != "$(field checksum < "$work/other-seed.json")" ] \
    || fail "another seed gave the same game"
for step in 7 100; do
    play "step$step" test --player good --step "$step"
    check "step$step" "d['finished'] and d['leftAngry'] == 0"
done
play skipped test --player good --skip-story
check skipped "d['finished'] and d['leftAngry'] == 0 and d['lines'] == []"
play slow test --player slow
check slow "d['finished'] and d['served'] > 0"
play idle test --player idle
check idle "d['finished'] and d['served'] == 0 and d['leftAngry'] >= 16 and d['score'] == 0"
for player in good idle; do
    play "crowd-$player" test_crowd --player "$player"
    check "crowd-$player" "d['finished'] and d['served'] + d['leftAngry'] == 40"
done
"$rig" dump test --data "$data" > "$work/dump.json" || fail "dump test"
python3 -c "import json,sys; d=json.load(open(sys.argv[1])); sys.exit(d['levelDesc']['name'] != 'test')" "$work/dump.json" || fail "dump test: no level"
echo "play: the test room plays as it should"

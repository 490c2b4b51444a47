#!/usr/bin/env bash
# playtest play in the test room: the players serve, lose and tap about as they should, and the game is the same
# for the same seed and taps at any frame step; and the farm, pantry, kitchen, farmyard, finds, memory and opening
# days play through. Each event's day and the random players have scripts of their own.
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
# The farm day: the players keep the egg basket and the orange crate filled from the hen and the tree.
play farm test_farm --player good
check farm "d['finished'] and d['leftAngry'] == 0 and d['served'] == 12"
play farm-slow test_farm --player slow
check farm-slow "d['finished'] and d['served'] > 0"
# The pantry day: honey filled in time at the keg, fillings chosen on the board, milk fetched from the icebox.
for player in good slow; do
    play "pantry-$player" test_pantry --player "$player"
    check "pantry-$player" "d['finished'] and d['leftAngry'] == 0 and d['served'] >= 16"
done
# The farmyard: the good player makes and serves the whole menu, with and without the upgrades; nobody at all
# serves nobody.
for level in test_rest1 test_rest1_upgrades; do
    play "$level-good" "$level" --player good
    check "$level-good" "d['finished'] and d['leftAngry'] == 0 and d['served'] == 16 and d['missing'] == [] and d['unserved'] == []"
done
play test_rest1-idle test_rest1 --player idle
check test_rest1-idle "d['finished'] and d['served'] == 0 and d['leftAngry'] == 16"
# The kitchen day: sandwiches begun on the board that cuts bread and cheese in turn, biscuits piled on their plate
# and taken one or two at a time, and the bell that sends the helper to the icebox for milk.
play kitchen-good test_kitchen --player good
check kitchen-good "d['finished'] and d['leftAngry'] == 0 and d['served'] >= 16 and d['errors'] == [] and d['unserved'] == []"
play kitchen-slow test_kitchen --player slow
check kitchen-slow "d['finished'] and d['served'] > 0"
play kitchen-idle test_kitchen --player idle
check kitchen-idle "d['finished'] and d['served'] == 0"
# The day with what rooms hide: the good player finds the collectible, reads its dialog and closes it, and the day
# goes on to its end.
play finds test_finds --player good
check finds "d['finished'] and d['errors'] == [] and d['served'] >= 5 and d['cards'] == 'solved'"
# The card game behind the plant, run out of time and left by its button: the day goes on to its end either way.
for way in time-out leave; do
    play "finds-$way" test_finds --player good --cards "$way"
    check "finds-$way" "d['finished'] and d['errors'] == [] and d['served'] >= 5 and d['cards'] == '$way'"
done
# The day with a memory: a tap on the camera captures it; no tap, or a skip, misses it; the day plays on either way.
play memory-good test_memory --player good
check memory-good "d['finished'] and d['memories'] == {'captured': [2], 'missed': []} and d['errors'] == []"
for way in "idle --player idle" "skipped --player good --skip-story"; do
    set -- $way
    play "memory-$1" test_memory "${@:2}"
    check "memory-$1" "d['finished'] and d['memories'] == {'captured': [], 'missed': [2]} and d['errors'] == []"
done
"$rig" album test_memory --data "$data" > "$work/album.json" || fail "album: $(cat "$work/album.json")"
check album "d['captured'] == [2] and d['afterNext'] == 2 and d['afterPrev'] == 1 and d['replayed'] == 2"
# The opening: a story level that ends when its story sends the campaign on.
play intro intro --player good
check intro "d['finished'] and d['scenes'] == ['preShift'] and len(d['lines']) == 7 and d['errors'] == []"
# The first day's offer to show the ropes: taken, the tour is followed arrow by arrow to its last word and the
# shift starts after it; declined, the shift starts at once.
play tour-yes shift1_1 --player good --tutorial yes
check tour-yes "'TUTORIAL_12' in d['lines'] and d['scenes'][:2] == ['preShift', 'startShift'] and d['event'] == 'won'"
play tour-no shift1_1 --player good --tutorial no
check tour-no "not any(l.startswith('TUTORIAL') for l in d['lines']) and d['scenes'][:2] == ['preShift', 'startShift']"
"$rig" dump test --data "$data" > "$work/dump.json" || fail "dump test"
python3 -c "import json,sys; d=json.load(open(sys.argv[1])); sys.exit(d['levelDesc']['name'] != 'test')" "$work/dump.json" || fail "dump test: no level"
echo "play: the test room plays as it should"

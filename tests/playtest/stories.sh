#!/usr/bin/env bash
# playtest play on the days with finds, memories and stories: the collectible and the card game, the memory
# moment and the album, the opening, and the first day's guided tour.
set -euo pipefail
rig="$1"; data="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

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
echo "play: the finds, memory, opening and tour play as they should"

#!/usr/bin/env bash
# playtest play on the test days with other objects: the farm, the pantry, the farmyard's whole menu and the
# kitchen.
set -euo pipefail
rig="$1"; data="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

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
# The farmyard and the orchard garden: the good player makes and serves each whole menu, with and without the
# upgrades, from every source; nobody at all serves nobody.
for level in test_rest1 test_rest1_upgrades test_rest2 test_rest2_upgrades; do
    play "$level-good" "$level" --player good
    check "$level-good" "d['finished'] and d['leftAngry'] == 0 and d['served'] == 16 and d['missing'] == [] and d['unserved'] == []"
done
# The campsite likewise: the fire, the toast board, the ice-cream machine, the camp shop and the records.
for level in test_rest3 test_rest3_upgrades; do
    play "$level-good" "$level" --player good
    check "$level-good" "d['finished'] and d['served'] >= 15 and d['missing'] == [] and d['unserved'] == []"
done
# The pizza house likewise: the steamer, the oven, the stove and its soups, the dough board and the bread bin.
for level in test_rest4 test_rest4_upgrades; do
    play "$level-good" "$level" --player good
    check "$level-good" "d['finished'] and d['leftAngry'] == 0 and d['served'] == 16 and d['missing'] == [] and d['unserved'] == []"
done
# The cottage likewise: the griddle and its plate, the berry bushes, the juice box, the soups and the oven.
for level in test_rest5 test_rest5_upgrades; do
    play "$level-good" "$level" --player good
    check "$level-good" "d['finished'] and d['leftAngry'] == 0 and d['served'] == 16 and d['missing'] == [] and d['unserved'] == []"
done
for level in test_rest1 test_rest2; do
    play "$level-idle" "$level" --player idle
    check "$level-idle" "d['finished'] and d['served'] == 0 and d['leftAngry'] == 16"
done
# The kitchen day: sandwiches begun on the board that cuts bread and cheese in turn, biscuits piled on their plate
# and taken one or two at a time, and the bell that sends the helper to the icebox for milk.
play kitchen-good test_kitchen --player good
check kitchen-good "d['finished'] and d['leftAngry'] == 0 and d['served'] >= 16 and d['errors'] == [] and d['unserved'] == []"
play kitchen-slow test_kitchen --player slow
check kitchen-slow "d['finished'] and d['served'] > 0"
play kitchen-idle test_kitchen --player idle
check kitchen-idle "d['finished'] and d['served'] == 0"
echo "play: the farm, pantry, farmyard and kitchen days play as they should"

#!/usr/bin/env bash
# playtest play --campaign on a short campaign of the test days, by pointer from the splash: the intro tapped away,
# a new player named on the keys of the screen with a difficulty, the main menu's play, then the calendar, the shop,
# each day with its banners and its result, the trophy cabinet, the album and the fireworks. It plays from the start,
# saves, resumes from the save, buys an upgrade with what the days earned, tries a lost day again, passes over the
# days the game lacks to the end of the game, tells of a damaged save in a dialog and goes on from its last good
# copy; every screen is pictured; and kill-test kills the game while it saves, 200 times, and finds the save whole
# each time. With "whole" as its last argument it plays instead every restaurant that is built to the end of the
# game: the longest run of all, a test of its own, so that it runs beside the others.
set -euo pipefail
rig="$1"; data="$2"; work="$3"; part="${4:-screens}"
rm -rf "$work"; mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

campaign() { # name, then the rig's arguments; the lines go to $work/name.json
    local name="$1"; shift
    "$rig" play --campaign --data "$work/data" "$@" > "$work/$name.json" || fail "$name: $(cat "$work/$name.json")"
}
check() { # name, python condition over the lines l, the last line d and the levels played p
    python3 - "$work/$1.json" "$2" <<'PY' || fail "$1: $2: $(cat "$work/$1.json")"
import json, sys
l = [json.loads(x) for x in open(sys.argv[1])]
d = l[-1]
p = [x for x in l[:-1] if x.get('played', True)]
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
}
pictured() { # folder, then the screens that must have a picture there
    local folder="$1"; shift
    for shot in "$@"; do
        ls "$folder/"screen-*-"$shot.png" > /dev/null 2>&1 || fail "no picture of $shot: $(ls "$folder")"
    done
}

if [ "$part" = screens ]; then
# The campaign's list: the opening story, three days of the farmyard (the test room's farm day, then the farmyard's
# test day twice, in their places), the orchard garden's opening and first day, then a day of each other restaurant
# and the closing story, taken out of the copy so that the game lacks them: they are passed over.
cp -r "$data" "$work/data"
cat > "$work/data/script/Shifts.desc" <<'DESC'
shifts = {
    "script/shifts/intro.desc",
    "script/shifts/shift1_1.desc",
    "script/shifts/shift1_2.desc",
    "script/shifts/shift1_3.desc",
    "script/shifts/shift2_0.desc",
    "script/shifts/shift2_1.desc",
    "script/shifts/shift3_1.desc",
    "script/shifts/shift4_1.desc",
    "script/shifts/shift5_1.desc",
    "script/shifts/outro.desc",
}
DESC
rm -f "$work/data/script/shifts/"{shift3_1,shift4_1,shift5_1,outro}.desc
echo 'dofile("script/shifts/test_farm")' > "$work/data/script/shifts/shift1_1.desc"
echo 'dofile("script/shifts/test_rest1")' > "$work/data/script/shifts/shift1_2.desc"
echo 'dofile("script/shifts/test_rest1")' > "$work/data/script/shifts/shift1_3.desc"

save="$work/save"
campaign first --save-dir "$save" --levels 1 --difficulty hard
check first "l[0]['level'] == 'intro' and l[0]['finished'] and d['next'] == 'shift1_1' and d['saved']"
check first "d['player'] == 'Good' and d['difficulty'] == 2 and not d['errors'] and not d['messages']"

# The good player looks round the calendar, the album and the cabinet, shops before each day (the cheapest upgrade of
# the farmyard once two days have paid for it, then the orchard's), wins the days and goes on past the restaurants
# that the game lacks to the end, where the credits roll over the calendar.
campaign resumed --save-dir "$save" --shots "$work/shots" --shot-every 600000
days="[x for x in p if x['level'] != 'shift2_0']"
check resumed "[x['level'] for x in p] == ['shift1_1', 'shift1_2', 'shift1_3', 'shift2_0', 'shift2_1'] and all(x['won'] for x in $days)"
check resumed "p[0]['credits'] == p[0]['best'] // 10 and p[0]['trophies'][0] == 1 and d['campaign'] == 'over'"
check resumed "[x['level'] for x in l[5:-1]] == ['shift3_1', 'shift4_1', 'shift5_1', 'outro']"
check resumed "all(s in d['scenes'] for s in ['interstitial', 'shop', 'trophy', 'firework', 'game'])"
check resumed "d['upgrades'] == {'1': ['register'], '2': ['ladder']} and d['credits'] == sum(x['credits'] for x in $days) - 200"
check resumed "d['errors'] == [] and d['missing'] == []"
pictured "$work/shots" interstitial-restaurant1 interstitial-restaurant1-played2 interstitial-restaurant2 \
    interstitial-restaurant1-memories \
    shop-restaurant1 shop-restaurant1-bought1 shop-restaurant2 trophy-trophy4 trophy-trophy5 firework-trophy1 game-shift_start game-shift_close \
    game-shift_result-won credits
# Once the game is over the calendar holds every restaurant reached, and the good player looks at each.
campaign again --save-dir "$save" --shots "$work/again-shots" --shot-every 600000
check again "d['campaign'] == 'over' and d['levels'] == 0 and d['errors'] == []"
pictured "$work/again-shots" interstitial-restaurant2-played1 interstitial-restaurant{3,4,5}

# The idle player loses the first day: it tries again from the result, twice, then from the calendar, and the
# campaign stays where it was.
campaign idle --player idle --shots "$work/idle-shots" --shot-every 600000
check idle "[x['level'] for x in l[1:-1]] == ['shift1_1'] * 3 and not any(x['won'] for x in p[1:])"
check idle "d['next'] == 'shift1_1' and d['gaveUp'] and not d['saved'] and 'shop' not in d['scenes']"
check idle "d['player'] == 'Idle' and d['difficulty'] == 1"
pictured "$work/idle-shots" game-shift_result-lost

printf 'garbage' > "$save/profile.json"
campaign damaged --save-dir "$save"
check damaged "'PROFILE_RESTORED' in [n for x in l for n in x.get('notices', [])] and not d['messages'] and d['campaign'] == 'over'"
ls "$save"/profile-damaged-*.json > /dev/null || fail "the damaged save was not set aside"

"$rig" kill-test --save-dir "$work/killed" --kills 200 > "$work/kill.json" || fail "kill-test: $(cat "$work/kill.json")"
echo "campaign: the campaign plays through its screens, saves, resumes and survives being killed"
exit 0
fi

# The whole campaign of the game's own levels: the opening story, the farmyard's ten days, the orchard garden's,
# the campsite's, the pizza house's and the cottage's openings and their ten days each, each day won, and the
# closing story at the end of the game.
"$rig" play --campaign --data "$data" --skip-story > "$work/built.json" || fail "built: $(tail -1 "$work/built.json")"
built="['intro'] + ['shift1_%d' % n for n in range(1, 11)] + ['shift2_%d' % n for n in range(0, 11)] + ['shift3_%d' % n for n in range(0, 11)] + ['shift4_%d' % n for n in range(0, 11)] + ['shift5_%d' % n for n in range(0, 11)] + ['outro']"
check built "[x['level'] for x in p] == $built"
check built "all(x['won'] for x in p if x['level'] not in ('intro', 'shift2_0', 'shift3_0', 'shift4_0', 'shift5_0', 'outro'))"
check built "l[-2]['level'] == 'outro' and d['campaign'] == 'over' and not any(x.get('errors') for x in l)"
echo "campaign: every restaurant is won day by day to the end of the game"

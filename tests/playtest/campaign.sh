#!/usr/bin/env bash
# playtest play --campaign on a short campaign of the test days, by pointer from the splash: the intro tapped away,
# a new player named on the keys of the screen with a difficulty, the main menu's play, then day after day. It plays
# from the start, saves, resumes from the save, tries a lost day again, tells of a damaged save in a dialog and goes
# on from its last good copy; and kill-test kills the game while it saves, 200 times, and finds the save whole each
# time.
set -euo pipefail
rig="$1"; data="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The campaign's list: the opening story, a day of the test room, and a closing level that the game lacks (it is
# passed over).
cp -r "$data" "$work/data"
cat > "$work/data/script/Shifts.desc" <<'DESC'
shifts = {
    "script/shifts/intro.desc",
    "script/shifts/test_farm.desc",
    "script/shifts/outro.desc",
}
DESC
campaign() { # name, then the rig's arguments; the lines go to $work/name.json
    local name="$1"; shift
    "$rig" play --campaign --data "$work/data" "$@" > "$work/$name.json" || fail "$name: $(cat "$work/$name.json")"
}
check() { # name, python condition over the lines l and the last line d
    python3 - "$work/$1.json" "$2" <<'PY' || fail "$1: $2: $(cat "$work/$1.json")"
import json, sys
l = [json.loads(x) for x in open(sys.argv[1])]
d = l[-1]
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
}

save="$work/save"
campaign first --save-dir "$save" --levels 1 --difficulty hard
check first "l[0]['level'] == 'intro' and l[0]['finished'] and d['next'] == 'test_farm' and d['saved']"
check first "d['player'] == 'Good' and d['difficulty'] == 2 and not d['errors'] and not d['messages']"
campaign resumed --save-dir "$save"
check resumed "l[0]['level'] == 'test_farm' and l[0]['won'] and l[0]['credits'] == l[0]['best'] // 10 and l[1]['level'] == 'outro' and d['campaign'] == 'over'"
campaign again --save-dir "$save"
check again "d['campaign'] == 'over' and d['levels'] == 0"

campaign idle --player idle
check idle "[x['level'] for x in l[1:-1]] == ['test_farm'] * 3 and not any(x['won'] for x in l[1:-1]) and d['next'] == 'test_farm' and not d['saved']"
check idle "d['player'] == 'Idle' and d['difficulty'] == 1"

printf 'garbage' > "$save/profile.json"
campaign damaged --save-dir "$save"
check damaged "'PROFILE_RESTORED' in [n for x in l for n in x.get('notices', [])] and not d['messages'] and d['campaign'] == 'over'"
ls "$save"/profile-damaged-*.json > /dev/null || fail "the damaged save was not set aside"

# The whole campaign of the game's own levels: the opening story, the farmyard's ten days, the orchard garden's
# opening and its ten days, each day won, then every level that is not built yet passed over, to the end of the game.
"$rig" play --campaign --data "$data" --skip-story > "$work/built.json" || fail "built: $(tail -1 "$work/built.json")"
built="['intro'] + ['shift1_%d' % n for n in range(1, 11)] + ['shift2_%d' % n for n in range(0, 11)]"
check built "[x['level'] for x in l[:-1] if x.get('played', True)] == $built"
check built "all(x['won'] for x in l[:-1] if x.get('played', True) and x['level'] not in ('intro', 'shift2_0'))"
check built "l[-2]['level'] == 'outro' and d['campaign'] == 'over' and not any(x.get('errors') for x in l)"

"$rig" kill-test --save-dir "$work/killed" --kills 200 > "$work/kill.json" || fail "kill-test: $(cat "$work/kill.json")"
echo "campaign: the campaign plays, saves, resumes and survives being killed"

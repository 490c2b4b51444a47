#!/usr/bin/env bash
# playtest play --campaign: the players go from the calendar through the shop, the days with their banners and
# results and the fireworks, by pointer alone; a won day opens the next one, a lost day is tried again; every
# screen between the days can be photographed.
set -euo pipefail
rig="$1"; data="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
check() { # file, python condition over the last line d and the day lines days
    python3 - "$1" "$2" <<'PY' || fail "$1: $2: $(tail -1 "$1")"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
d, days = lines[-1], lines[:-1]
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
}

# The good player buys the cheapest upgrade it can afford before each day, wins both days and moves on.
"$rig" play --campaign --stand-in test_rest1 --days 2 --player good --data "$data" > "$work/good.json" \
    || fail "good: $(tail -1 "$work/good.json")"
check "$work/good.json" "d['finished'] and d['daysPlayed'] == 2 and d['currentLevel'] == 4 and all(x['won'] for x in days)"
check "$work/good.json" "'shop' in d['scenes'] and 'firework' in d['scenes'] and 1 in d['trophies']"
check "$work/good.json" "d['credits'] < sum(x['score'] for x in days)"

# The idle player loses: the day is offered again, and the campaign stays where it was.
"$rig" play --campaign --stand-in test_rest1 --days 2 --player idle --data "$data" > "$work/idle.json" \
    || fail "idle: $(tail -1 "$work/idle.json")"
check "$work/idle.json" "d['currentLevel'] == 2 and [x['level'] for x in days] == ['script/shifts/shift1_1.desc'] * 2"
check "$work/idle.json" "not any(x['won'] for x in days) and 'shop' not in d['scenes']"

"$rig" between --out "$work/shots" --data "$data" > "$work/between.json" || fail "between: $(cat "$work/between.json")"
for shot in calendar_farmyard shop trophies fireworks day_start day_won day_lost; do
    [ -s "$work/shots/$shot.png" ] || fail "no picture of $shot"
done
echo "campaign: all checks passed"

#!/usr/bin/env bash
# playtest screens: every screen and dialog reached by pointer and keys, from the splash through the players, the
# settings, help, extras and credits, through the calendar into the first day, its menu, pause and keys, and back;
# each photographed.
set -euo pipefail
rig="$1"; data="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$rig" screens --data "$data" --out "$work/shots" > "$work/screens.json" || fail "screens: $(tail -1 "$work/screens.json")"
for shot in splash intro name_entry difficulty selection name_taken players remove_player settings_kept help_6 \
    extras screensaver_failed concept_3 credits_photo quit_question opening_story calendar day ingame_menu paused \
    mainmenu_question back_in_menu; do
    ls "$work/shots/"*"-$shot.png" > /dev/null 2>&1 || fail "no picture of $shot"
done
grep -q '"pagesAsked":\["[^"]*/strategyguides/en-US/index.html"\]' "$work/screens.json" ||
    fail "the guide's page was not asked for once: $(tail -1 "$work/screens.json")"
echo "screens: every screen reached"

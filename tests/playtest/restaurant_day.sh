#!/usr/bin/env bash
# playtest play on a day of a restaurant, with the upgrades that reaching every earlier day's target pays for: the
# good player reaches the day's target and wins its event (when the fifth argument says it has one) at each
# difficulty, with the scenes watched, and skipped on the hardest, where the campaign's fine-tuning is at its
# hardest too, as it soon is for a player who keeps winning; the idle player reaches no target and wins no event.
set -euo pipefail
rig="$1"; data="$2"; work="$3"; level="$4"; event="$5"
rm -rf "$work"; mkdir -p "$work"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

case "$event" in event) won="'won'" ;; *) won=None ;; esac
hardest="skipped --skip-story --difficulty hard --fine-tuning 1"
for way in "easy --difficulty easy" "normal --difficulty normal" "$hardest"; do
    set -- $way
    play "good-$1" "$level" --player good --upgrades earned "${@:2}"
    check "good-$1" "d['finished'] and d['score'] >= d['target'] and d['event'] == $won"
done
# The idle player buys nothing: the old friends whom the cottage's invitations bring never lose patience, and
# would wait for their food for ever.
play idle "$level" --player idle
check idle "d['finished'] and d['score'] < d['target'] and d['event'] != 'won'"
echo "restaurant day: $level is fair to the good player and the idle one"

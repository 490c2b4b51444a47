#!/usr/bin/env bash
# playtest play on a day with one kind of event: the good player wins it, the idle one loses it, and a shift that
# finishes while the event runs settles it and ends cleanly.
set -euo pipefail
rig="$1"; data="$2"; work="$3"; level="$4"
rm -rf "$work"; mkdir -p "$work"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

play good "$level" --player good
check good "d['finished'] and d['event'] == 'won'"
play idle "$level" --player idle
check idle "d['finished'] and d['event'] == 'lost'"
play cut "$level" --player good --finish-at 5000
check cut "d['finished'] and d['event'] in ('won', 'lost') and d['errors'] == []"
echo "event day: $level is won, lost and cut short as it should be"

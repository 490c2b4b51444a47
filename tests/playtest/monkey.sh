#!/usr/bin/env bash
# playtest play with the random player on one day, for seeds 1 to MONKEY_SEEDS (5 unless set), at most the
# fourth argument's number of them when it is given. The rig fails on any error or broken rule it meets.
set -euo pipefail
rig="$1"; data="$2"; work="$3"; level="$4"; most="${5:-}"
rm -rf "$work"; mkdir -p "$work"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

seeds="${MONKEY_SEEDS:-5}"
if [ -n "$most" ] && [ "$most" -lt "$seeds" ]; then seeds="$most"; fi
for seed in $(seq 1 "$seeds"); do
    play "monkey$seed" "$level" --player monkey --seed "$seed"
done
echo "monkey: $level survives $seeds random players"

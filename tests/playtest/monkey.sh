#!/usr/bin/env bash
# playtest play with the random player on one day, for seeds 1 to MONKEY_SEEDS (5 unless set), at most the
# fifth argument's number of them unless it is "all" or not given. With a sixth and seventh argument, PART and PARTS, only every
# PARTS-th seed from PART on, so that several tests share the seeds of one day. The rig fails on any error or broken
# rule it meets.
set -euo pipefail
rig="$1"; data="$2"; work="$3"; level="$4"; most="${5:-}"; part="${6:-1}"; parts="${7:-1}"
rm -rf "$work"; mkdir -p "$work"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

seeds="${MONKEY_SEEDS:-5}"
if [ -n "$most" ] && [ "$most" != all ] && [ "$most" -lt "$seeds" ]; then seeds="$most"; fi
played=0
for seed in $(seq "$part" "$parts" "$seeds"); do
    play "monkey$seed" "$level" --player monkey --seed "$seed"
    played=$((played + 1))
done
echo "monkey: $level survives $played random players"

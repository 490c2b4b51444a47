#!/usr/bin/env bash
# Runs `playtest dump --file` and `playtest format` on the fixtures and checks their output and exit status.
# Usage: dump_and_format.sh PLAYTEST FIXTURES WORKDIR
set -uo pipefail
playtest="$1" fixtures="$2" work="$3"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect STATUS COMMAND...: runs the command, keeping its stdout and stderr in $out and $err.
expect() {
    local want="$1"
    shift
    "$@" >"$work/out" 2>"$work/err"
    local got=$?
    out="$(cat "$work/out")" err="$(cat "$work/err")"
    [ "$got" = "$want" ] || fail "$* exited $got, not $want: $err"
}

rm -rf "$work" && mkdir -p "$work"
cp "$fixtures"/*.desc "$work/"

expect 0 "$playtest" dump --file "$work/values.desc" --data "$fixtures"
want='{"result":[1,2],"globals":{"values":{"maxTraySize":4,"ratio":0.5,"big":1e+20,"open":false,"name":"day \"two\""},"list":[10,20,{"x":1}],"sparse":{"1":"a","3":"c","true":"yes"},"empty":[]}}'
[ "$out" = "$want" ] || fail "dump gave $out"

expect 2 "$playtest" dump --file "$work/broken.desc"
[[ "$err" =~ broken.desc:[0-9]+:[0-9]+:\  ]] || fail "dump of a broken file said: $err"
expect 2 "$playtest" dump --file "$work/missing.desc"
[[ "$err" =~ missing.desc:1:1:\  ]] || fail "dump of a missing file said: $err"

expect 0 "$playtest" format "$work/scenes.desc"
[ "$out" = "{\"file\":\"$work/scenes.desc\",\"changed\":true}" ] || fail "format said $out"
cmp -s "$work/scenes.desc" "$fixtures/scenes.formatted.desc" || fail "format wrote $(diff "$work/scenes.desc" "$fixtures/scenes.formatted.desc")"
# A formatted file stays as it is.
expect 0 "$playtest" format "$work/scenes.desc"
[ "$out" = "{\"file\":\"$work/scenes.desc\",\"changed\":false}" ] || fail "second format said $out"
cmp -s "$work/scenes.desc" "$fixtures/scenes.formatted.desc" || fail "second format changed the file"

# A file that sets more than the scenes, or does not read, is left alone; the others are still formatted.
cp "$fixtures/scenes.desc" "$work/again.desc"
expect 1 "$playtest" format "$work/extra.desc" "$work/again.desc"
[[ "$err" =~ extra.desc:\ sets\ \'levelDesc\' ]] || fail "format of extra.desc said: $err"
cmp -s "$work/extra.desc" "$fixtures/extra.desc" || fail "format changed extra.desc"
cmp -s "$work/again.desc" "$fixtures/scenes.formatted.desc" || fail "format skipped again.desc"
expect 2 "$playtest" format "$work/broken.desc"
[[ "$err" =~ broken.desc:[0-9]+:[0-9]+:\  ]] || fail "format of a broken file said: $err"
cmp -s "$work/broken.desc" "$fixtures/broken.desc" || fail "format changed broken.desc"
[ -z "$(ls "$work" | grep '\.tmp$')" ] || fail "temporary files left behind"

exit $((failures > 0))

# Shared by the play scripts: run the rig on a day and test the line it prints.
# The caller sets rig, data and work.
fail() { echo "FAIL: $*" >&2; exit 1; }
field() { python3 -c "import json,sys; print(json.loads(sys.stdin.readline())['$1'])"; }

play() { # name, then the rig's arguments; the line goes to $work/name.json
    local name="$1"; shift
    "$rig" play "$@" --data "$data" > "$work/$name.json" || fail "$name: $(cat "$work/$name.json")"
}
check() { # name, python condition over the line d
    python3 - "$work/$1.json" "$2" <<'PY' || fail "$1: $2: $(cat "$work/$1.json")"
import json, sys
d = json.loads(open(sys.argv[1]).readline())
sys.exit(0 if eval(sys.argv[2]) else 1)
PY
}

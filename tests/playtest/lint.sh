#!/usr/bin/env bash
# playtest lint: the game's own data is clean, and a broken copy of it is reported line by line.
set -euo pipefail
rig="$1"; data="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$rig" lint --data "$data" > "$work/clean.txt" || fail "lint of the game's data exited $?: $(cat "$work/clean.txt")"

# The scene files stand in the layout that `playtest format` writes.
mkdir -p "$work/scenes" && cp "$data"/script/animations/*.desc "$work/scenes/"
"$rig" format --data "$data" "$work/scenes/"*.desc > "$work/format.txt" || fail "format of the scene files exited $?"
if grep '"changed":true' "$work/format.txt"; then fail "scene files out of their fixed layout"; fi

cp -r "$data" "$work/data"
cat >> "$work/data/script/resources/splash.desc" <<'DESC'
resourceList.splash.BROKEN = { class = "Image", file = "art/splash/nowhere.svg", textId = "NO_SUCH_TEXT" }
resourceList.splash.ODD = { class = "Picture", file = "art/splash/splash.svg" }
DESC
# A line too long for its balloon, in a scene file that no level loads yet.
cat > "$work/data/script/animations/lint_long_line.desc" <<'DESC'
animationsDesc = { { id = "preShift", list = {
    { class = "MessageTask", actor = "nolla", textId = "GAME_TITLE", maxLineCount = 1 },
    { class = "MessageTask", actor = "nolla", textId = "TEXT_SCORE", maxLineCount = 1 } } } }
DESC
# A day whose event scene makes its own character, and names one that nothing makes.
cat > "$work/data/script/shifts/lint_actors.desc" <<'DESC'
dofile("script/shifts/test")
levelDesc.name = "lint_actors"
animationsDesc = { { id = "eventWon", actors = { "{base=\"puppy\", x=99, y=428, visible=false}" }, list = {
    { class = "SetTask", actor = "puppy", values = "{visible=true}" },
    { class = "SetTask", actor = "nobody", values = "{visible=true}" } }, tree = { 1, 2 } } }
DESC
if "$rig" lint --data "$work/data" > "$work/broken.txt"; then fail "lint passed broken data"; fi
grep -q '"where":"BROKEN:splash","what":"no file art/splash/nowhere.svg"' "$work/broken.txt" || fail "missing file not reported"
grep -q '"what":"no text NO_SUCH_TEXT"' "$work/broken.txt" || fail "missing text not reported"
grep -q "unknown class 'Picture'" "$work/broken.txt" || fail "unknown class not reported"
grep -q '"fault":"fit","where":"script/animations/lint_long_line preShift","what":"GAME_TITLE takes' \
    "$work/broken.txt" || fail "a line cut by its balloon not reported"
if grep -q '"what":"TEXT_SCORE takes' "$work/broken.txt"; then fail "a line that fits reported as cut"; fi
grep -q "\"where\":\"script/shifts/lint_actors eventWon\",\"what\":\"no actor 'nobody'\"" "$work/broken.txt" ||
    fail "an actor that nothing makes not reported"
if grep -q "no actor 'puppy'" "$work/broken.txt"; then fail "a scene's own character reported as missing"; fi
echo "lint: 5 faults found as expected"

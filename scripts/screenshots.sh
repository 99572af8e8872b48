#!/usr/bin/env bash
# Takes the README's pictures with the playtest driver: scripts/screenshots.sh [BUILD_FOLDER]
# Each picture is a short playthrough from a fresh install, drawn at 960x540 and saved in docs/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
scripts=$(mktemp -d)
trap 'rm -rf "$scripts"' EXIT

shoot() {  # NAME, then the script's lines on standard input
    cat >"$scripts/$1.play"
    echo "shot $out/$1.png" >>"$scripts/$1.play"
    "$build/playtest" --size 960x540 "$scripts/$1.play" >"$scripts/$1.log" 2>&1 || { tail -n 20 "$scripts/$1.log" >&2; exit 1; }
}

shoot menu <<'PLAY'
include tests/play/start/menu.play
render on
wait 1
PLAY
shoot deathmatch <<'PLAY'
include tests/play/start/deathmatch.play
fight 12
render on
fight 3
PLAY
shoot royale <<'PLAY'
include tests/play/start/royale.play
render on
wait 1
PLAY
shoot city <<'PLAY'
include tests/play/start/missions.play
render on
wait 2
PLAY
shoot hub <<'PLAY'
include tests/play/start/hub.play
render on
wait 1
PLAY
shoot armory <<'PLAY'
include tests/play/start/menu.play
tap btnInventory
until visible InventoryScreen
render on
wait 1
PLAY
shoot race <<'PLAY'
include tests/play/start/race.play
render on
wait 3
PLAY
echo "pictures written to $out"

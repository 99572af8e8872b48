#!/usr/bin/env bash
# Builds the game and starts it. Options go to the game: ./run.sh --help
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" build umber
exec "$root/build/umber" "$@"

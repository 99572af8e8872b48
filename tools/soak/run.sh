#!/usr/bin/env bash
# Long random play from every way into the game: no crash, hang, logged error, number that is not a number, player out
# of the world, or state with no way back to the main menu. It takes a while and is not part of the tests; the short
# form is tests/play/monkey/. A failed run keeps its script and log in the folder it names.
# Usage: tools/soak/run.sh [BUILD_FOLDER] [MINUTES] [SEEDS] [PARALLEL] [FIRST_SEED]   (default: build 30 3 4 1)
set -uo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build} minutes=${2:-30} seeds=${3:-3} parallel=${4:-4} first=${5:-1}
out=$(mktemp -d /tmp/soak.XXXXXX)
echo "logs in $out"

jobs=()
for start in tests/play/start/*.play; do
    for ((seed = first; seed < first + seeds; ++seed)); do jobs+=("$(basename "$start" .play) $seed"); done
done

soak() {
    local way=$1 seed=$2 build=$3 minutes=$4 out=$5
    local script="$out/$way-$seed.play" log="$out/$way-$seed.log"
    printf 'include tests/play/start/%s.play\nmonkey %d\nhome 120\n' "$way" $((minutes * 60)) >"$script"
    # A hang is a run that takes far longer than its game time should.
    if timeout $((minutes * 60 + 600)) "$build/playtest" --seed "$seed" "$script" >"$log" 2>&1; then
        echo "ok     $way seed $seed"
    else
        echo "FAILED $way seed $seed (exit $?): $(grep -m1 -A1 -E '\.play:[0-9]+: |runtime error|ERROR: ' "$log" | tr '\n' ' ')"
    fi
}
export -f soak
printf '%s\n' "${jobs[@]}" | xargs -P "$parallel" -I{} bash -c 'soak {} "$0" "$1" "$2"' "$build" "$minutes" "$out" |
    tee "$out/summary"
! grep -q FAILED "$out/summary"

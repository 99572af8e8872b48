#!/usr/bin/env bash
# Times the real program's start in a virtual display: from launch to the first frame on the screen, and to each scene
# that the start loads (the main menu generates a map). A fresh data folder each run, as on a first launch.
# Usage: bench/launch.sh [BUILD_FOLDER] [RUNS]      (default: build, 3 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-3}
umber="$build/umber"
[ -x "$umber" ] || { echo "no $umber: build it first" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian's xvfb)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/run.sh" <<'INNER'
#!/usr/bin/env bash
# In the display: start the game, note the time of each line that it writes, and stop it after some seconds.
set -uo pipefail
umber=$1 data=$2 seconds=$3
mkfifo "$data.log"
began=$(date +%s%N)
"$umber" --data "$data" --size 1280x720 2>"$data.log" >/dev/null &
game=$!
(sleep "$seconds"; kill "$game" 2>/dev/null) &
while IFS= read -r line; do
    printf '%6d ms  %s\n' $((($(date +%s%N) - began) / 1000000)) "$line"
done <"$data.log"
wait "$game"
INNER
chmod +x "$work/run.sh"
for ((run = 1; run <= runs; run++)); do
    echo "run $run:"
    rm -rf "$work/data" "$work/data.log"
    timeout 60 xvfb-run -a -s "-screen 0 1280x720x24" "$work/run.sh" "$(realpath "$umber")" "$work/data" 10 |
        grep -E 'first frame|is in,' || true
done

#!/usr/bin/env bash
# Runs every script in bench/ with the playtest driver and prints one table of their frame statistics.
# Usage: bench/run.sh [BUILD_FOLDER] [SCRIPT...]      (default: build, and every bench/*.play)
# Each `stats` line of a script is one row, named by the "# stats: NAME" comment just above it.
# Timings depend on the machine's load: compare runs made under the same conditions, and repeat them. simCpuMs, what
# the main thread ran of a frame's simulation, and drawCpuMs, what all threads spent on a drawn frame, are the steadier
# figures on a busy machine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=(bench/*.play)
playtest="$build/playtest"
[ -x "$playtest" ] || { echo "no $playtest: build it first" >&2; exit 2; }

printf '%-11s %-26s %6s %22s %8s %22s %9s %7s %6s %8s %6s %6s\n' script stats frames 'simMs mean/p99/max' simCpuMs \
    'drawMs mean/p99/max' drawCpuMs allocs calls tris rssMb heapMb
status=0
stood=()
for script in "${scripts[@]}"; do
    name=$(basename "$script" .play)
    out=$(mktemp)
    if ! "$playtest" "$script" >"$out" 2>&1; then
        echo "$name: the script failed:" >&2
        tail -n 20 "$out" >&2
        status=1
    fi
    # The names of the rows, in order, from the comments above each top-level `stats`.
    mapfile -t labels < <(awk '/^# stats:/ { sub(/^# stats: */, ""); label = $0; next }
                               /^stats[ \t]*$/ { print (label == "" ? "stats " ++n : label); label = ""; next }
                               { label = "" }' "$script")
    row=0
    while IFS= read -r line; do
        label=${labels[$row]:-"stats $((row + 1))"}
        row=$((row + 1))
        jq -r --arg script "$name" --arg row "$label" '
            def f: if . == null then "-" else (. * 100 | round / 100 | tostring) end;
            def three(m): "\(m.mean|f)/\(m.p99|f)/\(m.max|f)";
            [$script, $row, (.frames|tostring), three(.simMs), (.simCpuMs|f), three(.drawMs), (.drawCpuMs|f), (.allocsPerFrame|f),
             (.drawCalls|round|tostring), (.triangles|round|tostring), (.rssMb|tostring), (.heapMb|tostring)] | @tsv' <<<"$line" |
            awk -F'\t' '{ printf "%-11s %-26s %6s %22s %8s %22s %9s %7s %6s %8s %6s %6s\n", $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12 }'
        still=$(jq -r '.stillFrames // 0' <<<"$line")
        [ "$still" = 0 ] ||
            stood+=("$name, $label: $still of $(jq -r .frames <<<"$line") frames with the game's clock standing still")
    done < <(grep '^{"' "$out" | grep '"frames"')
    rm -f "$out"
done
# Such frames, under an advert or a pause, simulate next to nothing and pull a row's simulation figures down.
for line in "${stood[@]}"; do echo "note: $line" >&2; done
exit $status

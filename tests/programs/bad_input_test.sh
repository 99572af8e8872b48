# Whatever keeps the game from starting is said in one line, with a non-zero exit.
source tests/programs/checks.sh

refuses() {
    local expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$build/umber" --data "$scratch/data" "$@" 2>"$scratch/said" && fail "it started with: $*"
    [[ $(wc -l <"$scratch/said") == 1 ]] && grep -q -- "$expected" "$scratch/said" || fail "with $* it said: $(<"$scratch/said")"
}

echo '{"probeUrl": "file:///etc/passwd"}' >"$scratch/scheme.json"
echo '{"debugPanels": 1}' >"$scratch/type.json"
echo '[' >"$scratch/syntax.json"

refuses --nonsense --nonsense
refuses WxH --size 12
refuses "cannot be read" --config "$scratch/absent.json"
refuses "not a JSON object" --config "$scratch/syntax.json"
refuses "http or https" --config "$scratch/scheme.json"
refuses "true or false" --config "$scratch/type.json"
refuses "no display"

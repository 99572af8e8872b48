# One script and one seed give one run, whether it is drawn or not; another seed gives another.
source tests/programs/checks.sh

hash_of() { printf 'render %s\nmonkey 1.5\nrender off\nmonkey 8\nprint hash\n' "$2" | "$build/playtest" --yard --size 640x360 --seed "$1" -; }
first=$(hash_of 1 off)
[[ $(hash_of 1 off) == "$first" ]] || fail "the same seed gave another run"
[[ $(hash_of 1 on) == "$first" ]] || fail "drawing changed the run"
[[ $(hash_of 2 off) != "$first" ]] || fail "another seed gave the same run"

echo 'expect time > 5' | "$build/playtest" --yard - 2>"$scratch/report" && fail "a line that does not hold passed"
grep -q '^input:1: ' "$scratch/report" || fail "the report does not name the line"

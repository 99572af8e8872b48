# Shared by the tests that run the built programs. Their first argument is the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Plays the script on standard input, each time as a restart of the same installation.
play() { "$build/playtest" --data "$scratch/data" "$@" -; }

# Waits up to a minute for a command to succeed.
eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.2
    done
    fail "gave up waiting for: $*"
}

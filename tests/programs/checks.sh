# Shared by the tests that run the built programs. Their first argument is the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The game itself. Under the sanitizers the leak check runs after the graphics driver has been unloaded, when what it
# keeps has no module name for tests/driver_leaks.txt to match; preloading the driver keeps it, and its name, to the end.
game_command=("$build/umber")
if [[ -n ${LSAN_OPTIONS:-} ]]; then
    asan=$(ldd "$build/umber" | awk '/libasan/ {print $3}')
    swrast=$(find /usr/lib -name swrast_dri.so -print -quit)
    game_command=(env "LD_PRELOAD=$asan $swrast" "$build/umber")
fi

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

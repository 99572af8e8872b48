#!/usr/bin/env bash
# Builds everything and runs every test, with no display and no sound device.
# Usage: ./test.sh [--sanitize] [CTEST_OPTION...]
set -euo pipefail
cd "$(dirname "$0")"

folder=build sanitize=OFF
if [[ ${1:-} == --sanitize ]]; then
    folder=build-sanitize sanitize=ON
    export LSAN_OPTIONS="suppressions=$PWD/tests/driver_leaks.txt:print_suppressions=0" UBSAN_OPTIONS=print_stacktrace=1
    shift
fi

scripts/build.sh "$folder" all -DUMBER_SANITIZE=$sanitize
env -u DISPLAY -u WAYLAND_DISPLAY \
    ctest --test-dir "$folder" --parallel "${JOBS:-$(nproc)}" --output-on-failure --no-tests=error "$@"

#!/usr/bin/env bash
# Installs the packages that are missing, then builds.
# Usage: scripts/build.sh FOLDER TARGET [CMAKE_OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1 target=$2
shift 2

missing=()
installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
for package in $(sed 's/#.*//' scripts/packages.txt); do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing${as_root:+ with sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[[ -f $folder/build.ninja ]] || cmake -G Ninja -B "$folder" "$@"
cmake --build "$folder" --target "$target" --parallel "${JOBS:-$(nproc)}"

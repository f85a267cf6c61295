#!/usr/bin/env bash
# Installs the packages, builds, makes or updates the program directory
# (default ~/Vidovuzev, or the first argument) and starts the program from it.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="${1:-$HOME/Vidovuzev}"
bash tools/debian-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target vidovuzev vidovuzev_setup
cmake --install build --prefix "$prefix"
cd "$prefix"
exec ./vidovuzev

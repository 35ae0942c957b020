#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a plain build and a
# build with AddressSanitizer and UndefinedBehaviorSanitizer (any report fails the run).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

run_suite() {
    local dir="$1"; shift
    echo "== building $dir"
    "$root/scripts/build.sh" "$dir" "$@"
    echo "== testing $dir"
    (cd "$dir" && ctest --output-on-failure -j"$(nproc)")
}

run_suite "$root/build"
run_suite "$root/build-asan" -DQUILLORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug

#!/usr/bin/env bash
# build.sh DIR [--target NAME] [cmake options...]: configures Quillora into DIR and builds
# the target NAME, or everything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
target=()
if [ "${1:-}" = "--target" ]; then
    target=(--target "$2"); shift 2
fi
cmake -S "$root" -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)" "${target[@]}"

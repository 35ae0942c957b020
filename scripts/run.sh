#!/usr/bin/env bash
# Installs what is missing, builds Quillora (not the tests) and starts it. Configuring
# copies the assets beside the executable.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" --target Quillora
exec "$root/build/bin/Quillora" "$@"

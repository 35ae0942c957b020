#!/usr/bin/env bash
# Installs the Debian packages Quillora needs to build, test and run; skips what is present.
set -euo pipefail

packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools libqt6network6 libqt6opengl6-dev
          nlohmann-json3-dev libicu-dev zlib1g-dev libgl-dev openssl xdg-utils ca-certificates
          libc-l10n) # libc-l10n: the system's messages in other languages, for the tests

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

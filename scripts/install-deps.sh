#!/usr/bin/env bash
# Installs what building, testing and running PCKorvala needs, from Debian's packages,
# when it is not there yet.
set -euo pipefail

# Building and running; the tests and their tools; the checks of an installation. A caller
# names what only it needs (the Windows cross-compiler and wine for the tests, say).
packages=(cmake ninja-build g++ unicode-data qt6-base-dev qt6-serialport-dev qt6-translations-l10n qt6-l10n-tools fonts-liberation
          fonts-dejavu-core
          libgtest-dev
          poppler-utils python3
          desktop-file-utils appstream man-db groff-base dpkg-dev file "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Instaluję pakiety: ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

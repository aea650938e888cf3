#!/usr/bin/env bash
# Installs, on a Debian 12 machine, what the program and its tests need (only what is missing).
set -euo pipefail
packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev qt6-multimedia-dev
    libpq-dev libsodium-dev libxlsxwriter-dev libcurl4-openssl-dev nlohmann-json3-dev qtkeychain-qt6-dev
    fonts-dejavu-core
    postgresql sqlite3 python3 python3-openpyxl poppler-utils xvfb xauth xdg-utils locales
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Installing ${missing[*]} needs root (no sudo found)." >&2; exit 1; }
    SUDO=sudo
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Tallyvan, but only those missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config libqrencode-dev
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
    libx11-dev
    poppler-utils xvfb xauth zbar-tools python3
    cups cups-bsd
    # Phone check-off: the server (its CMake files ask for WebSockets), and a real browser to drive its page in the tests.
    qt6-httpserver-dev qt6-websockets-dev chromium chromium-driver python3-selenium
    desktop-file-utils appstream shared-mime-info dpkg-dev
    # The package test: Debian's checker, a reader of the copyright format, man for the page.
    lintian python3-debian man-db
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" != 0 ]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

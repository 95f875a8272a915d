#!/usr/bin/env bash
# Installs the Debian packages Scentry needs to build, run and test.
# Safe to run again: it asks apt only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-image-formats-plugins
  libgl-dev libglx-dev libvulkan-dev
  libcurl4-openssl-dev libzip-dev libxcb1-dev libsodium-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev qtkeychain-qt6-dev
  python3-pyftpdlib python3-openssl python3-aiosmtpd openssl ca-certificates
  xvfb xauth xdotool imagemagick fonts-dejavu-core time strace sqlite3
  qt6-svg-dev desktop-file-utils dpkg-dev file
  gnome-keyring libsecret-1-0 dbus-daemon dbus-bin
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs what is missing, builds Scentry, lays out its program folder and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target scentry program_folder

program=build/scentry/scentry
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to show Scentry on; start it on a virtual one with: xvfb-run -a -s '-screen 0 1280x1024x24' $program"
  exit 0
fi
exec "$program"

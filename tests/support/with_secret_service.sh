#!/usr/bin/env bash
# Runs a command inside a private D-Bus session that has a Secret Service of its own:
# gnome-keyring, its login keyring unlocked, in a home folder that is removed afterwards. The
# user's own keyring and session bus are never touched.
set -euo pipefail

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run"
mkdir -p -m 700 "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"

inside_session() {
  printf 'scentry-test' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  # The daemon takes its name on the bus a moment after it unlocked the keyring.
  for _ in $(seq 1 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
      grep -q 'boolean true'; then
      "$@"
      return
    fi
    sleep 0.1
  done
  echo "with_secret_service.sh: gnome-keyring did not come up on the private session bus" >&2
  return 1
}
export -f inside_session

# The bus daemon's own complaints would mix with the test's output, which ctest reads.
quiet_daemon="$home/dbus-daemon"
printf '#!/bin/sh\nexec dbus-daemon "$@" 2>/dev/null\n' >"$quiet_daemon"
chmod +x "$quiet_daemon"

status=0
dbus-run-session --dbus-daemon="$quiet_daemon" -- bash -c 'inside_session "$@"' inside_session "$@" ||
  status=$?
exit "$status"

#!/usr/bin/env bash
# Scentry starts without the transfer and zip libraries: libcurl and libzip, and the libraries
# they need in turn, are opened when first needed instead of at every start.
#
# Usage: check_start_libraries.sh SCENTRY
set -euo pipefail

loaded=$(ldd "$1")
grep -q 'libQt6Widgets' <<<"$loaded" || { echo "FAIL: ldd lists no Qt Widgets: $loaded" >&2; exit 1; }
if unwanted=$(grep -E 'lib(curl|ssh2|rtmp|nghttp2|ldap|zip|crypto|bz2)[.-]' <<<"$loaded"); then
  echo "FAIL: scentry loads at its start $unwanted" >&2
  exit 1
fi
echo "scentry starts without the transfer and zip libraries"

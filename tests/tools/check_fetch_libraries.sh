#!/usr/bin/env bash
# scentry-tool answers fetch with the search code alone: neither it nor anything it loads may be
# an archive, signing, network or GUI library. Its other commands still reach the commands
# program.
#
# Usage: check_fetch_libraries.sh SCENTRY_TOOL
set -euo pipefail

tool=$1
loaded=$(ldd "$tool")
grep -q 'libQt6Core' <<<"$loaded" || { echo "FAIL: ldd lists no Qt Core: $loaded" >&2; exit 1; }
if unwanted=$(grep -E 'lib(zip|sodium|curl|ssl|crypto|Qt6Network|Qt6Gui|Qt6Widgets)[.-]' <<<"$loaded"); then
  echo "FAIL: scentry-tool loads $unwanted" >&2
  exit 1
fi
"$tool" --help | grep -q '^  fetch FOLDER' || { echo "FAIL: --help did not reach the commands" >&2; exit 1; }
echo "scentry-tool loads only what fetch needs"

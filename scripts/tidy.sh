#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the program's and the tool's sources
# (not the tests), from a build folder's compile commands. Any warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-tests}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json; configure that build first" >&2
  exit 2
fi
root=$PWD
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! run-clang-tidy -p "$build" -quiet -j "$(nproc)" "^$root/(src|tools)/.*\.cpp$" >"$log" 2>&1 ||
   grep -q -E '(warning|error):' "$log"; then
  grep -E '(warning|error):' "$log" | sort -u >&2 || cat "$log" >&2
  echo "tidy: clang-tidy found problems" >&2
  exit 1
fi
echo "tidy: clean"

#!/usr/bin/env bash
# Start-up as a whole process: Scentry from its start to its main window, against a bare Qt
# window, in turn, and the memory each holds once started. Runs on the display in DISPLAY, or on
# a virtual one.
#
#   bash bench/startup.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail

build=$(realpath "${1:-build}")
rounds=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target program_folder scentry scentry-tool bench_startup bench_bare_window \
  > /dev/null

# A program folder whose directory is already built, and a home of its own, so the start is
# the everyday one: no builder, no first-run questions.
cp -a "$build/scentry/." "$work/program"
"$build/tools/scentry-tool" build "$work/program" > /dev/null
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

measure=("$build/bench/bench_startup" "$rounds"
    " Scentry" "$work/program/scentry"
    -- " Bare window" "$build/bench/bench_bare_window")
if [[ -n "${DISPLAY:-}" ]]; then
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "${measure[@]}"
else
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        xvfb-run -a -s "-screen 0 1024x768x24" "${measure[@]}"
fi

#!/usr/bin/env bash
# Installs what is missing, builds Scentry and its tests with AddressSanitizer and UBSan, and
# runs every test. Windows are tested on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSCENTRY_SANITIZE=ON >/dev/null
cmake --build build-tests

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-tests
ctest --output-on-failure -j "$(nproc)" --timeout 600

cd ..
bash scripts/tidy.sh build-tests

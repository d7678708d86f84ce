#!/usr/bin/env bash
# Builds argwright and runs every test twice: a strict build with warnings as
# errors, and a build under AddressSanitizer and UndefinedBehaviorSanitizer.
# Installs the toolchain first when something is missing (scripts/setup.sh).
# AW_JOBS sets the number of parallel jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=${AW_JOBS:-$(nproc 2>/dev/null || echo 4)}
for config in strict sanitize; do
  dir=build-check-$config
  extra=()
  if [ "$config" = sanitize ]; then extra=(-DAW_SANITIZE=ON); fi
  cmake -S . -B "$dir" -DAW_WERROR=ON -DAW_TESTS=ON "${extra[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  # ctest runs in the build directory: --test-dir needs CMake 3.20.
  (cd "$dir" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    ctest --output-on-failure --no-tests=error -j "$jobs")
done

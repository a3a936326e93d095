#!/usr/bin/env bash
# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, built with clang 14.
# The same tree holds the fuzz targets that the next stage runs.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/deps.sh clang-14 libclang-rt-14-dev llvm-14
cmake --preset asan > /dev/null
cmake --build --preset asan -j "$(nproc)"
ALSOFT_DRIVERS=null ctest --preset asan -j "$(nproc)"

#!/usr/bin/env bash
# ThreadSanitizer over the code that has threads: web requests carried out off the main thread,
# and the ad SDKs and the ad controller that wait on them.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/deps.sh clang-14 libclang-rt-14-dev llvm-14
cmake --preset tsan > /dev/null
cmake --build --preset tsan -j "$(nproc)"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ALSOFT_DRIVERS=null
for tests in platform/web/web_tests platform/adsdk/adsdk_tests game/ads/ads_tests; do
    "build/tsan/tests/$tests" --gtest_brief=1
done

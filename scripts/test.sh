#!/usr/bin/env bash
# Builds and runs every test. Rendering tests need a display: without one they run under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
export ALSOFT_DRIVERS=null
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" ctest --preset release -j "$(nproc)"
fi
exec ctest --preset release -j "$(nproc)"

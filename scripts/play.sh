#!/usr/bin/env bash
# Builds and starts the game. With no display it runs the game headless and says so.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/release/app/afterhours "$@"
fi
echo "afterhours: no display found, so the game runs headless; set DISPLAY to play in a window."
exec build/release/app/afterhours --headless --frames 600 "$@"

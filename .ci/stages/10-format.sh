#!/usr/bin/env bash
# Every C++ file is as clang-format 14 writes it (scripts/format.sh formats them).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/deps.sh clang-format-14
scripts/format.sh --check

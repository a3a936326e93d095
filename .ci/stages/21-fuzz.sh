#!/usr/bin/env bash
# Every fuzz target for a short, fixed time from the project's own files, in the asan tree
# the stage before built.
set -euo pipefail
cd "$(dirname "$0")/../.."
fuzz/run.sh 20

#!/usr/bin/env bash
# Formats every C++ file of the repository with the .clang-format at its root.
# scripts/format.sh --check changes nothing and fails, naming the files, if any is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
command -v "$format" >/dev/null || { echo "afterhours: $format is missing (scripts/deps.sh $format)" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
    unformatted=()
    for f in "${files[@]}"; do
        "$format" --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
    done
    if [ ${#unformatted[@]} -gt 0 ]; then
        echo "afterhours: not formatted (scripts/format.sh formats them):" >&2
        printf '  %s\n' "${unformatted[@]}" >&2
        exit 1
    fi
    echo "afterhours: ${#files[@]} files formatted"
else
    "$format" -i "${files[@]}"
fi

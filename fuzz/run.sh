#!/usr/bin/env bash
# Runs each fuzz target of the asan tree for SECONDS, seeded from the project's own files
# (content, the build's sounds, a recording and a settings file made by a short run).
# Usage: fuzz/run.sh SECONDS [TARGET...]
# Inputs that crash are kept in build/asan/fuzz/work/crashes/; the run fails on any.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}
shift
tree=build/asan
work=$tree/fuzz/work
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(fuzz_scene_loader fuzz_content_config fuzz_build_settings fuzz_floor_plan
             fuzz_recording fuzz_wav fuzz_settings_store)
fi

seeds() {
    local target=$1 dir=$work/seeds/$1
    rm -rf "$dir"
    mkdir -p "$dir"
    case $target in
    # The baked levels are left out: at half a megabyte each they slow the target to a crawl,
    # and the templates they are built from are in.
    fuzz_scene_loader) cp content/scenes/*.json content/templates/*.json "$dir"/ ;;
    fuzz_content_config) { cat content/config/layers.json; printf '\0'; cat content/config/scenes.json; } > "$dir/config" ;;
    fuzz_build_settings) cp content/config/build.json "$dir"/ ;;
    fuzz_floor_plan) cp content/levels/*.txt "$dir"/ ;;
    fuzz_wav) cp "$tree"/share/afterhours/sounds/*.wav "$dir"/ ;;
    fuzz_recording) cp "$work/run/run.rec" "$dir"/ ;;
    fuzz_settings_store) cp "$work/run/data/settings.db" "$dir"/ ;;
    esac
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizers/lsan.supp}

# A short bot run leaves a recording and a settings file to start from.
rm -rf "$work/run"
mkdir -p "$work/run/data" "$work/crashes"
ALSOFT_DRIVERS=null "$tree/app/afterhours" --headless --autoplay --scene 1 --frames 120 \
    --record "$work/run/run.rec" --data-dir "$work/run/data" > "$work/run/log" 2>&1

failed=0
for target in "${targets[@]}"; do
    seeds "$target"
    mkdir -p "$work/corpus/$target"
    echo "fuzz: $target for $seconds s"
    if ! "$tree/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$work/crashes/$target-" \
            "$work/corpus/$target" "$work/seeds/$target" > "$work/$target.log" 2>&1; then
        echo "fuzz: $target found a crash:"
        tail -n 40 "$work/$target.log"
        failed=1
    fi
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$work/$target.log" | sed "s/^/fuzz: $target /"
done
exit $failed

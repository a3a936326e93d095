#!/usr/bin/env bash
# What every level costs, counted in instructions so that the figures do not move with the
# load of the machine:
#   frame    instructions of one headless frame on the main thread: the difference of a
#            long and a short run (callgrind), so loading and shutting down cancel out
#   start    instructions on the main thread from the first one of the process (the dynamic
#            loader included) to the start of the level's first frame
#   peak RSS of a headless run of the long length, in MB (not under valgrind)
# and, with --scaling, one frame of the static-object benchmark at 1k, 4k and 16k objects.
# With --keep DIR the callgrind profiles stay there (callgrind_annotate reads them).
#
#   bench/level_cost.sh [--build DIR] [--short N] [--long N] [--scaling] [--keep DIR] [level...]
#
# Levels default to every plan in content/levels. Runs go four at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
short=600
long=3000
scaling=0
keep=
levels=()
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build=$2; shift 2 ;;
    --short) short=$2; shift 2 ;;
    --long) long=$2; shift 2 ;;
    --scaling) scaling=1; shift ;;
    --keep) keep=$2; shift 2 ;;
    -h | --help) sed -n '2,13p' "$0"; exit 0 ;;
    -*) echo "level_cost: unknown option $1" >&2; exit 2 ;;
    *) levels+=("$1"); shift ;;
    esac
done
if [ ${#levels[@]} -eq 0 ]; then
    for plan in content/levels/*.txt; do
        levels+=("$(basename "$plan" .txt)")
    done
fi
game=$build/app/afterhours
[ -x "$game" ] || { echo "level_cost: no $game (build the release preset first)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "level_cost: valgrind is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$work"/*-0[1-9] "$work"/static-* "$keep"/ 2>/dev/null; fi; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

# Headless, a settings store of its own, and the ad switch pointed at a closed loopback port,
# so that no run leaves the machine or touches the user's settings. The game's output is dropped.
game_args() { # level frames
    echo --headless --scene "$1" --frames "$2" --data-dir "$work/data-$1" \
        --ad-switch-url http://127.0.0.1:9/ads.txt
}

# Runs the game under callgrind, one profile per thread; the main thread's is <out>-01.
under_callgrind() { # out level frames [callgrind options...]
    local out=$1 level=$2 frames=$3
    shift 3
    valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$out" "$@" \
        "$game" $(game_args "$level" "$frames") >/dev/null 2>&1
}

total_of() { # callgrind profile
    awk '/^(summary|totals):/ { print $2; exit }' "$1"
}

measure_level() {
    local l=$1
    under_callgrind "$work/short-$l" "$l" "$short"
    under_callgrind "$work/long-$l" "$l" "$long"
    # One frame, with a dump just before it: the first part is everything up to that frame.
    under_callgrind "$work/start-$l" "$l" 1 '--dump-before=ah::Engine::runFrame*'
    /usr/bin/time -f '%M' -o "$work/rss-$l" "$game" $(game_args "$l" "$long") >/dev/null 2>&1
    local a b
    a=$(total_of "$work/short-$l-01")
    b=$(total_of "$work/long-$l-01")
    echo "$l $(( (b - a) / (long - short) )) $(total_of "$work/start-$l.1-01") $(tail -1 "$work/rss-$l")" >"$work/result-$l"
}

pids=()
for l in "${levels[@]}"; do
    measure_level "$l" &
    pids+=($!)
    if [ ${#pids[@]} -ge 4 ]; then
        wait "${pids[0]}"
        pids=("${pids[@]:1}")
    fi
done
wait

printf '%-6s %14s %16s %10s\n' level "frame (instr)" "start (Minstr)" "RSS (MB)"
for l in "${levels[@]}"; do
    read -r name frame start rss <"$work/result-$l"
    awk -v n="$name" -v f="$frame" -v s="$start" -v r="$rss" \
        'BEGIN { printf "%-6s %14d %16.1f %10.1f\n", n, f, s / 1e6, r / 1024 }'
done

if [ "$scaling" -eq 1 ]; then
    bench=$build/bench/scaling/scaling_bench
    [ -x "$bench" ] || { echo "level_cost: no $bench" >&2; exit 1; }
    printf '\n%-22s %14s\n' "static objects" "frame (instr)"
    for n in 1000 4000 16000; do
        # The benchmark counts only its frames under callgrind (collection is off at start and
        # toggled around each iteration of 60 frames), and says how many iterations it ran.
        valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/static-$n" \
            "$bench" --benchmark_filter="BM_FrameWithStaticObjects/$n\$" \
            --benchmark_min_time=0.01 --benchmark_format=json >"$work/static-$n.json" 2>/dev/null
        total=$(total_of "$work/static-$n")
        frames=$(awk -F: '/"iterations"/ { gsub(/[ ,]/, "", $2); print $2; exit }' "$work/static-$n.json")
        printf '%-22s %14d\n' "$n" "$(( total / (frames * 60) ))"
    done
fi

#!/usr/bin/env bash
# scrivona highlight --format html side by side with the peers, whole process,
# output to a file, same input, same run:
#   pygmentize -f html (python3-pygments), GNU source-highlight, highlight.
#
#   bench/bench_highlight.sh [INPUT] [RUNS]
#
# INPUT defaults to the C headers directly under /usr/include, concatenated
# (about 2 MB) into a temporary .c file; RUNS (default 3) timed runs per
# program, taken in turns so that a change in the machine's load falls on all
# alike. The best run of each counts, wall time and user+system time. A peer
# that is not installed is skipped. SCRIVONA names the scrivona binary.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
RUNS=${2:-3}
SCRIVONA=${SCRIVONA:-$ROOT/build/bin/scrivona}
[ -x "$SCRIVONA" ] || { echo "bench_highlight: build $SCRIVONA first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ $# -ge 1 ]; then
    input=$work/input.c
    cp "$1" "$input"
else
    input=$work/headers.c
    cat /usr/include/*.h >"$input"
fi
bytes=$(stat -c %s "$input")

names=(scrivona)
cmds=("$SCRIVONA highlight --format html $input")
if [ -x /usr/bin/pygmentize ]; then
    names+=(pygmentize); cmds+=("/usr/bin/pygmentize -l c -f html -O full -o $work/out.html $input")
fi
if command -v source-highlight >/dev/null; then
    names+=(source-highlight); cmds+=("source-highlight -s c -f html -i $input -o $work/out.html")
fi
if command -v highlight >/dev/null; then
    names+=(highlight); cmds+=("highlight -S c -O html -i $input -o $work/out.html")
fi

# "wall user+system" in milliseconds of one run.
timed() {
    local TIMEFORMAT='%3R %3U %3S'
    { time bash -c "$1" >"$work/stdout.html" 2>/dev/null; } 2>"$work/time"
    awk '{printf "%.0f %.0f\n", $1 * 1000, ($2 + $3) * 1000}' "$work/time"
}

declare -A wall cpu
for name in "${names[@]}"; do wall[$name]=999999999; cpu[$name]=999999999; done
for ((r = 0; r < RUNS; r++)); do
    for i in "${!names[@]}"; do
        read -r w c < <(timed "${cmds[$i]}")
        name=${names[$i]}
        ((w < wall[$name])) && wall[$name]=$w
        ((c < cpu[$name])) && cpu[$name]=$c
    done
done

printf 'input: %s bytes of C, best of %s runs\n\n' "$bytes" "$RUNS"
printf '| program | wall ms | user+sys ms | MB/s (CPU) |\n|---|---|---|---|\n'
for name in "${names[@]}"; do
    awk -v n="$name" -v w="${wall[$name]}" -v c="${cpu[$name]}" -v b="$bytes" \
        'BEGIN { printf "| %s | %d | %d | %.1f |\n", n, w, c, (c > 0 ? b / 1e6 / (c / 1000) : 0) }'
done
fastest=""
for name in "${names[@]}"; do
    [ "$name" = scrivona ] && continue
    if [ -z "$fastest" ] || ((cpu[$name] < cpu[$fastest])); then fastest=$name; fi
done
if [ -n "$fastest" ]; then
    awk -v f="$fastest" -v fc="${cpu[$fastest]}" -v fw="${wall[$fastest]}" -v sc="${cpu[scrivona]}" -v sw="${wall[scrivona]}" \
        'BEGIN { printf "\nfastest peer: %s; scrivona is %.1fx faster in CPU time, %.1fx in wall time\n", f, fc / (sc ? sc : 1), fw / (sw ? sw : 1) }'
fi

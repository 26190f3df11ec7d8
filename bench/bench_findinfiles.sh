#!/usr/bin/env bash
# Find in Files' search (from its results window, to the last result in the
# model) beside `scrivona grep -rn` on one folder tree, warm cache.
#
#   bench/bench_findinfiles.sh [TREE] [RUNS]
#
# TREE defaults to /usr/include, RUNS to 7. For each pattern both first run
# once and their matching lines ("path:line", sorted) must be the same; then
# they are timed in turns. grep's "binary file matches" notes are not lines.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
TREE=${1:-/usr/include}
RUNS=${2:-7}
SCRIVONA=${SCRIVONA:-$ROOT/build/bin/scrivona}
BENCH=${BENCH:-$ROOT/build/bench/bench_penwick_findinfiles}
for p in "$SCRIVONA" "$BENCH"; do [ -x "$p" ] || { echo "bench_findinfiles: build $p first" >&2; exit 1; }; done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n "$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
grep_ms() {
    local TIMEFORMAT='%3R'
    { time "$SCRIVONA" grep -rn "$1" "$TREE" >"$work/grep.out" 2>/dev/null; } 2>"$work/time" || true
    awk '{printf "%.0f\n", $1 * 1000}' "$work/time"
}

echo "Tree: $TREE ($(du -sh "$TREE" 2>/dev/null | cut -f1), $(find "$TREE" -type f | wc -l) files), $RUNS runs each"
find "$TREE" -type f -exec cat {} + >/dev/null 2>&1 || true
printf '\n| pattern | Find in Files (ms) | scrivona grep -rn (ms) | ratio | matching lines (both) |\n|---|---|---|---|---|\n'
for pattern in memcpy unsigned; do
    "$BENCH" "$TREE" "$pattern" "$work/ours.raw" >/dev/null
    LC_ALL=C sort "$work/ours.raw" >"$work/ours"
    "$SCRIVONA" grep -rn "$pattern" "$TREE" 2>/dev/null | grep -av '^Binary file' | LC_ALL=C cut -d: -f1,2 | LC_ALL=C sort -u >"$work/theirs" || true
    if ! cmp -s "$work/ours" "$work/theirs"; then
        echo "bench_findinfiles: the matches of '$pattern' differ:" >&2
        diff "$work/ours" "$work/theirs" | head -20 >&2
        exit 1
    fi
    : >"$work/a"
    : >"$work/b"
    for ((i = 0; i < RUNS; i++)); do
        "$BENCH" "$TREE" "$pattern" "$work/ours.raw" | cut -d' ' -f1 >>"$work/a"
        grep_ms "$pattern" >>"$work/b"
    done
    a=$(median "$work/a")
    b=$(median "$work/b")
    printf '| %s | %s | %s | %s | %s |\n' "$pattern" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", a / b}')" "$(wc -l <"$work/ours")"
done

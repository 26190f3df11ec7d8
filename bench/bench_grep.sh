#!/usr/bin/env bash
# scrivona grep side by side with GNU grep on one folder tree, warm cache.
#
#   bench/bench_grep.sh [TREE] [RUNS]
#
# TREE defaults to /usr/include, RUNS (timed runs per program and pattern) to
# 15. For each pattern both programs first run once into files that must hold
# the same lines (sorted, compared byte for byte); then they are timed in
# turns, one run of each after the other, so that a change in the machine's
# load falls on both alike. Output goes to a regular file (GNU grep stops at
# the first match when it writes to /dev/null). GNU grep runs in the C locale,
# which matches bytes as scrivona does. SCRIVONA names the scrivona binary
# (default build/bin/scrivona).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
TREE=${1:-/usr/include}
RUNS=${2:-15}
SCRIVONA=${SCRIVONA:-$ROOT/build/bin/scrivona}
[ -x "$SCRIVONA" ] || { echo "bench_grep: build $SCRIVONA first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name ; scrivona options ; GNU grep options ; pattern ; GNU grep's locale
# (C unless given). The first three run on scrivona's search engine; the
# last two on its line-by-line POSIX regular expressions in UTF-8, so GNU
# grep runs in C.UTF-8 for them too.
cases=(
    "plain word;-rn;-rnF;memcpy"
    "case-insensitive word;-rni;-rniF;unsigned"
    "class pattern;-rnE;-rn;int[0-9][0-9]_t"
    "any character;-rn;-rn;mem.py;C.UTF-8"
    "alternation;-rnE;-rnE;(memcpy|memmove);C.UTF-8"
)

# Appends "wall user+system" in milliseconds of one run to the file $1.
timed() {
    local log=$1
    shift
    local TIMEFORMAT='%3R %3U %3S'
    { time "$@" >"$work/out" 2>/dev/null; } 2>"$work/time" || true
    awk '{printf "%.0f %.0f\n", $1 * 1000, ($2 + $3) * 1000}' "$work/time" >>"$log"
}

# The median of column $2 of the file $1.
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }

echo "Tree: $TREE ($(du -sh "$TREE" 2>/dev/null | cut -f1), $(find "$TREE" -type f | wc -l) files), $RUNS runs each"
find "$TREE" -type f -exec cat {} + >/dev/null 2>&1 || true  # warm the cache
printf '\n| pattern | scrivona | GNU grep | lines (both) | scrivona: wall, CPU | GNU grep: wall, CPU | wall ratio |\n'
printf '|---|---|---|---|---|---|---|\n'
for c in "${cases[@]}"; do
    IFS=';' read -r name ours theirs pattern locale <<<"$c"
    locale=${locale:-C}
    "$SCRIVONA" grep $ours "$pattern" "$TREE" | LC_ALL=C sort >"$work/ours" || true
    LC_ALL=$locale grep $theirs "$pattern" "$TREE" | LC_ALL=C sort >"$work/theirs" || true
    if cmp -s "$work/ours" "$work/theirs"; then
        lines=$(wc -l <"$work/ours")
    else
        lines="DIFFER: $(wc -l <"$work/ours") vs $(wc -l <"$work/theirs")"
    fi
    : >"$work/a"
    : >"$work/b"
    for ((r = -2; r < RUNS; ++r)); do  # two warm-up runs each
        timed "$work/a" "$SCRIVONA" grep $ours "$pattern" "$TREE"
        timed "$work/b" env LC_ALL=$locale grep $theirs "$pattern" "$TREE"
    done
    sed -i 1,2d "$work/a" "$work/b"
    aw=$(median "$work/a" 1) ac=$(median "$work/a" 2) bw=$(median "$work/b" 1) bc=$(median "$work/b" 2)
    ratio=$(awk -v a="$aw" -v b="$bw" 'BEGIN{printf "%.2f", a / b}')
    printf '| %s `%s` | `%s` | `grep %s` | %s | %s ms, %s ms | %s ms, %s ms | %s |\n' \
        "$name" "$pattern" "$ours" "$theirs" "$lines" "$aw" "$ac" "$bw" "$bc" "$ratio"
done
echo
echo "wall: median wall-clock time; CPU: median user + system time; wall ratio: scrivona / GNU grep"
echo "(below 1: scrivona is faster)"

#!/usr/bin/env bash
# scrivona grep side by side with GNU grep on one folder tree, warm cache.
#
#   bench/bench_grep.sh [TREE] [RUNS]
#
# TREE defaults to /usr/include, RUNS (timed runs per command) to 10. For each
# pattern both programs run once into files that must hold the same lines
# (sorted, compared byte for byte), then hyperfine times them in one run,
# their output going through a pipe (GNU grep stops early when it writes to
# /dev/null). GNU grep runs in the C locale, which matches bytes as scrivona
# does. Needs hyperfine; SCRIVONA names the scrivona binary (default
# build/bin/scrivona).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
TREE=${1:-/usr/include}
RUNS=${2:-10}
SCRIVONA=${SCRIVONA:-$ROOT/build/bin/scrivona}
command -v hyperfine >/dev/null || { echo "bench_grep: hyperfine is needed" >&2; exit 1; }
[ -x "$SCRIVONA" ] || { echo "bench_grep: build $SCRIVONA first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | scrivona options | GNU grep options | pattern
cases=(
    "plain word|-rn|-rnF|memcpy"
    "case-insensitive word|-rni|-rniF|unsigned"
    "class pattern|-rnE|-rn|int[0-9][0-9]_t"
)

echo "Tree: $TREE ($(du -sh "$TREE" 2>/dev/null | cut -f1), $(find "$TREE" -type f | wc -l) files), $RUNS runs each"
find "$TREE" -type f -exec cat {} + >/dev/null 2>&1  # warm the cache
printf '\n| pattern | scrivona | GNU grep | lines (both) | scrivona: median, CPU | GNU grep: median, CPU | ratio |\n'
printf '|---|---|---|---|---|---|---|\n'
for c in "${cases[@]}"; do
    IFS='|' read -r name ours theirs pattern <<<"$c"
    "$SCRIVONA" grep $ours "$pattern" "$TREE" | LC_ALL=C sort >"$work/ours" || true
    LC_ALL=C grep $theirs "$pattern" "$TREE" | LC_ALL=C sort >"$work/theirs" || true
    if cmp -s "$work/ours" "$work/theirs"; then
        lines=$(wc -l <"$work/ours")
    else
        lines="DIFFER: $(wc -l <"$work/ours") vs $(wc -l <"$work/theirs")"
    fi
    hyperfine -N --warmup 2 --runs "$RUNS" --output=pipe --export-csv "$work/t.csv" \
        "$SCRIVONA grep $ours $pattern $TREE" \
        "env LC_ALL=C grep $theirs $pattern $TREE" >/dev/null 2>&1
    # CSV: command,mean,stddev,median,user,system,min,max (seconds); CPU = user + system
    read -r ms mc gs gc < <(awk -F, 'NR==2{a=$4; ac=$5+$6} NR==3{b=$4; bc=$5+$6}
        END{printf "%.0f %.0f %.0f %.0f\n", a*1000, ac*1000, b*1000, bc*1000}' "$work/t.csv")
    ratio=$(awk -v a="$ms" -v b="$gs" 'BEGIN{printf "%.2f", a/b}')
    printf '| %s `%s` | `%s` | `grep %s` | %s | %s ms, %s ms | %s ms, %s ms | %s |\n' \
        "$name" "$pattern" "$ours" "$theirs" "$lines" "$ms" "$mc" "$gs" "$gc" "$ratio"
done
echo
echo "median: wall-clock time; CPU: mean user + system time; ratio: scrivona median / GNU grep median"
echo "(below 1: scrivona is faster)"

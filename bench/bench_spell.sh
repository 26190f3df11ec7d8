#!/usr/bin/env bash
# scrivona spell -l side by side with aspell and hunspell on one English text.
#
#   bench/bench_spell.sh [RUNS]
#
# The text is the glosses of Debian's wordnet-base (the definitions after "|"
# in /usr/share/wordnet/data.*), repeated until it holds at least four million
# words. Each program lists the misspelled words of the text from standard
# input, output to a regular file; they run in turns, RUNS timed runs each
# (default 9) after one warm-up run, so that a change of the machine's load
# falls on all alike. Reported: the median wall and CPU (user + system) time,
# words per second of each, and the largest peak resident set.
#
# scrivona uses the suite's configuration in a temporary settings store (the
# first-run defaults: "american.qxm", the user dictionaries beside it).
# SCRIVONA names the binary (default build/bin/scrivona, with American.qxm
# built beside it).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
RUNS=${1:-9}
SCRIVONA=${SCRIVONA:-$ROOT/build/bin/scrivona}
[ -x "$SCRIVONA" ] || { echo "bench_spell: build $SCRIVONA first" >&2; exit 1; }
[ -f "$(dirname "$SCRIVONA")/American.qxm" ] || { echo "bench_spell: build American.qxm (data) first" >&2; exit 1; }
for tool in aspell hunspell; do
    command -v $tool >/dev/null || { echo "bench_spell: $tool is not installed" >&2; exit 1; }
done
[ -f /usr/share/wordnet/data.noun ] || { echo "bench_spell: install wordnet-base" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SCRIVONA_REGISTRY=$work/registry.db

# The glosses: the text after "| " on the synset lines (the licence lines at
# the top of each file begin with two spaces).
for f in /usr/share/wordnet/data.{noun,verb,adj,adv}; do
    grep -v '^  ' "$f" | sed -n 's/^[^|]*| //p'
done >"$work/glosses.txt"
: >"$work/text.txt"
while [ "$(wc -w <"$work/text.txt")" -lt 4000000 ]; do cat "$work/glosses.txt" >>"$work/text.txt"; done
words=$(wc -w <"$work/text.txt")
bytes=$(wc -c <"$work/text.txt")

names=("scrivona spell -l" "aspell list" "hunspell -l -d en_US")
commands=("$SCRIVONA spell -l" "aspell list" "hunspell -l -d en_US")

# Appends "wall cpu rss" (ms, ms, KB) of one run of command $2 to the file $1.
timed() {
    local log=$1
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" $2 <"$work/text.txt" >"$work/out" 2>/dev/null
    awk '{printf "%.0f %.0f %d\n", $1 * 1000, ($2 + $3) * 1000, $4}' "$work/time" >>"$log"
}
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
largest() { cut -d' ' -f"$2" "$1" | sort -n | tail -1; }

echo "Text: $words words, $bytes bytes (wordnet-base glosses), $RUNS runs each, load $(cut -d' ' -f1-3 /proc/loadavg)"
for i in "${!commands[@]}"; do
    ${commands[$i]} <"$work/text.txt" >"$work/list.$i" 2>/dev/null  # warm-up, and the list
    : >"$work/log.$i"
done
for ((r = 0; r < RUNS; ++r)); do
    for i in "${!commands[@]}"; do timed "$work/log.$i" "${commands[$i]}"; done
done

printf '\n| program | misspellings listed | wall (median) | CPU (median) | words/s (wall) | words/s (CPU) | peak RSS |\n'
printf '|---|---|---|---|---|---|---|\n'
for i in "${!commands[@]}"; do
    wall=$(median "$work/log.$i" 1)
    cpu=$(median "$work/log.$i" 2)
    rss=$(largest "$work/log.$i" 3)
    printf '| `%s` | %d | %d ms | %d ms | %.2f M | %.2f M | %.2f MB |\n' "${names[$i]}" "$(wc -l <"$work/list.$i")" \
        "$wall" "$cpu" "$(echo "$words / $wall / 1000" | bc -l)" "$(echo "$words / $cpu / 1000" | bc -l)" \
        "$(echo "$rss / 1024" | bc -l)"
done

#!/bin/bash
# The word processor's RTF speed: generates a 10 MB RTF document (2,000
# chapters of formatted prose, lists and tables, bench/gen_rtf.py), times
# loading it into a QTextDocument, the first paint and saving (bench_rtf), then
# converts it to plain text with `lexaro --convert-to txt`, `pandoc -f rtf -t
# plain` and `unrtf --text` in the same run (wall clock and processor time).
# Usage: bench/bench_rtf.sh [BUILD_DIR] [RUNS]
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
RUNS=${2:-3}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
python3 "$ROOT/bench/gen_rtf.py" "$WORK/big.rtf" 2000
echo "== load, first paint and save ($(uptime | sed 's/.*load/load/'))"
"$BUILD/bench/bench_rtf" "$WORK/big.rtf" "$RUNS" 2>&1 | grep -v XDG_RUNTIME_DIR

timed() {
    local name=$1
    shift
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f "%U %S %M" -o "$WORK/time" "$@" >/dev/null 2>&1 || { echo "$name: failed"; return; }
    end=$(date +%s%N)
    read -r user sys rss <"$WORK/time"
    printf '%-32s wall %7.2f s   cpu %6.2f s   peak %5d MB\n' "$name" "$(echo "($end - $start) / 1000000000" | bc -l)" \
        "$(echo "$user + $sys" | bc -l)" $((rss / 1024))
}
echo "== conversion of the whole file to plain text"
mkdir -p "$WORK/out"
timed "lexaro --convert-to txt" "$BUILD/bin/lexaro" --convert-to txt --outdir "$WORK/out" "$WORK/big.rtf"
if command -v pandoc >/dev/null; then timed "pandoc -f rtf -t plain" pandoc -f rtf -t plain "$WORK/big.rtf" -o "$WORK/out/pandoc.txt"; fi
if command -v unrtf >/dev/null; then timed "unrtf --text" sh -c "unrtf --text '$WORK/big.rtf' > '$WORK/out/unrtf.txt'"; fi
wc -c "$WORK"/out/* | sed "s|$WORK/out/||"

#!/usr/bin/env bash
# Penwick with large files beside a bare QPlainTextEdit and another editor of
# the desktop, under Xvfb:
#
#   bench/bench_penwick.sh [RUNS]
#
# Makes a 50 MB, 1,000,000-line log file and a 10 MB C file (the C headers of
# /usr/include concatenated) in a temporary folder. For each file:
#  - in process (build/bench/bench_penwick): open to the end of the first
#    paint, and a keystroke at the end of the text to the end of the next
#    paint, for Penwick's window and for a bare QPlainTextEdit given the same
#    text (QFile::readAll, setPlainText);
#  - whole process, from the start of the program to its window's title
#    naming the file (xwininfo polled every 10 ms): penwick and mousepad
#    (skipped when not installed).
# RUNS (default 3) runs of each, in turns; the median counts.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
RUNS=${1:-3}
BENCH=$ROOT/build/bench/bench_penwick
PENWICK=$ROOT/build/bin/penwick
[ -x "$BENCH" ] && [ -x "$PENWICK" ] || { echo "bench_penwick: build bench_penwick and penwick first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/big.log" <<'PY'
import random, sys
random.seed(7)
levels = ["INFO", "WARN", "DEBUG", "ERROR"]
with open(sys.argv[1], "w") as f:
    for i in range(1000000):
        f.write("%02d:%02d:%02d.%03d %-5s [w%02d] req %07d done %4d ms\n" % (
            i // 36000 % 24, i // 600 % 60, i // 10 % 60, i % 1000, random.choice(levels), i % 32, i,
            random.randint(1, 999)))
PY
(cat /usr/include/*.h /usr/include/*/*.h /usr/include/*/*/*.h 2>/dev/null || true) | head -c 10485760 >"$work/big.c" || true

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Whole process: seconds from start to a window whose title holds TITLE
# (nothing when it has not come within ten minutes).
to_title() {
    local title=$1; shift
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 &
    local pid=$!
    until xwininfo -root -tree 2>/dev/null | grep -qF "\"$title"; do
        sleep 0.01
        if [ "$(echo "$(date +%s.%N) - $start > 600" | bc)" = 1 ]; then kill "$pid"; return; fi
    done
    end=$(date +%s.%N)
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
    echo "$end - $start" | bc
}

export SCRIVONA_BIN_DIR=$ROOT/build/bin
export SCRIVONA_REGISTRY=$work/registry.db
for file in big.log big.c; do
    path=$work/$file
    printf '%s: %s bytes, %s lines\n' "$file" "$(stat -c %s "$path")" "$(wc -l <"$path")"
    for who in bare penwick; do : >"$work/$who.open"; : >"$work/$who.key"; done
    : >"$work/penwick.title"; : >"$work/mousepad.title"
    for _ in $(seq "$RUNS"); do
        for who in bare penwick; do
            read -r open key < <("$BENCH" "$who" "$path")
            echo "$open" >>"$work/$who.open"; echo "$key" >>"$work/$who.key"
        done
        # A separate Penwick each time: no running one to hand the file to.
        to_title "$file - Penwick" env XDG_RUNTIME_DIR="$work/run-$RANDOM" "$PENWICK" "$path" >>"$work/penwick.title"
        if command -v mousepad >/dev/null; then
            to_title "$path - Mousepad" env XDG_CONFIG_HOME="$work/mp" mousepad --disable-server "$path" >>"$work/mousepad.title"
        fi
    done
    for who in bare penwick; do
        printf '  %-8s open to first paint %8.0f ms   keystroke to repaint %6.1f ms\n' "$who" \
            "$(median <"$work/$who.open")" "$(median <"$work/$who.key")"
    done
    printf '  %-8s start to window title %7.2f s\n' penwick "$(median <"$work/penwick.title")"
    [ -s "$work/mousepad.title" ] && printf '  %-8s start to window title %7.2f s\n' mousepad "$(median <"$work/mousepad.title")"
done

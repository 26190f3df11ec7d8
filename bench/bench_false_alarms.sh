#!/usr/bin/env bash
# False alarms on real prose: the distinct words `scrivona spell -l` flags that
# neither `aspell list` nor `hunspell -l` flags.
#
#   bench/bench_false_alarms.sh [OTHER_SCRIVONA...]
#
# The text: the READMEs, NEWS files and other plain-text documentation at the
# top of each package folder of /usr/share/doc (README*, NEWS*, *.md, *.txt,
# *.rst, compressed or not; deeper folders hold API references and data), then
# the licence texts of /usr/share/common-licenses, as installed on the machine.
# Each scrivona binary (SCRIVONA, default build/bin/scrivona, then any given)
# checks it with the suite's first-run configuration in a temporary settings
# store and the main dictionary beside the binary; aspell (en_US) and
# hunspell (en_US) check the same text. Reported for each binary: the distinct
# words it flags, those flagged by neither peer, and the 30 most frequent of
# those with their number of occurrences.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
SCRIVONA=${SCRIVONA:-$ROOT/build/bin/scrivona}
binaries=("$SCRIVONA" "$@")
for b in "${binaries[@]}"; do
    [ -x "$b" ] || { echo "bench_false_alarms: build $b first" >&2; exit 1; }
done
for tool in aspell hunspell; do
    command -v $tool >/dev/null || { echo "bench_false_alarms: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

{
    find /usr/share/doc -maxdepth 2 -type f \( -iname 'README*' -o -iname 'NEWS*' -o -iname '*.md' -o -iname '*.md.gz' \
        -o -iname '*.txt' -o -iname '*.txt.gz' -o -iname '*.rst' -o -iname '*.rst.gz' \) ! -iname '*.html*' |
        sort | while read -r f; do
            case $f in *.gz) zcat -- "$f" ;; *) cat -- "$f" ;; esac
            echo
        done
    cat /usr/share/common-licenses/*
} >"$work/text.txt"
echo "Text: $(wc -w <"$work/text.txt") words, $(wc -c <"$work/text.txt") bytes"

aspell --lang=en_US --encoding=utf-8 list <"$work/text.txt" | sort -u >"$work/aspell"
hunspell -i UTF-8 -d en_US -l <"$work/text.txt" | sort -u >"$work/hunspell"
sort -u "$work/aspell" "$work/hunspell" >"$work/peers"
echo "aspell flags $(wc -l <"$work/aspell") distinct words, hunspell $(wc -l <"$work/hunspell")"

for b in "${binaries[@]}"; do
    export SCRIVONA_REGISTRY=$work/registry.db
    rm -f "$SCRIVONA_REGISTRY"
    "$b" spell -l <"$work/text.txt" >"$work/ours.all"
    sort "$work/ours.all" | uniq -c | sort -k2 >"$work/ours.counts"
    awk '{print $2}' "$work/ours.counts" | sort -u >"$work/ours"
    comm -23 "$work/ours" "$work/peers" >"$work/alarms"
    echo
    echo "$b: $(wc -l <"$work/ours") distinct words flagged, $(wc -l <"$work/alarms") flagged by neither peer" \
        "($(grep -cFxf "$work/alarms" <"$work/ours.all" || true) occurrences)"
    echo "the 30 most frequent of those (occurrences, word):"
    awk 'NR == FNR {alarm[$1] = 1; next} ($2 in alarm) {print $1, $2}' "$work/alarms" "$work/ours.counts" |
        sort -k1,1nr -k2 | awk 'NR <= 30' | awk '{printf "  %6d %s\n", $1, $2}'
done

#!/bin/bash
# Compares Lexaro's RTF reading with pandoc's on RTF that other programs wrote:
#   - pandoc -t rtf of the Markdown documents shipped in Debian packages
#     (/usr/share/doc), with a Lua filter that turns pictures into their
#     descriptions and --sandbox, so pandoc fetches nothing;
#   - LibreOffice's RTF (soffice --convert-to rtf) of OpenDocument files:
#     pandoc's .odt of some of the same Markdown documents and the .odt files
#     installed on the system; skipped when soffice is missing.
# Every pandoc and soffice runs in a network namespace of its own (unshare -n)
# when the system allows it.
# For each RTF file: `lexaro --convert-to txt` against `pandoc -f rtf -t plain`,
# both normalised (whitespace runs, list markers, footnote brackets and table
# rules, which the two lay out differently); for pandoc's RTF also against
# `pandoc -f markdown -t plain` of the Markdown it came from (the text the RTF
# was made to hold, read without any RTF reader); and the round trip
# `--convert-to rtf` then `--convert-to txt`, which must give exactly the text
# of the first conversion.
# Prints one line per file that differs and the totals.
#
# Usage: bench/compare_rtf.sh [BUILD_DIR] [MAX_MARKDOWN] [MAX_LIBREOFFICE]
# Work files (and the differences found) stay in $RTF_COMPARE_DIR (default
# /tmp/scrivona-rtf-compare); RTF_COMPARE_REUSE=1 compares the files an earlier
# run left there without making them again.
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build}
MAX_MD=${2:-60}
MAX_LO=${3:-10}
LEXARO=$BUILD/bin/lexaro
WORK=${RTF_COMPARE_DIR:-/tmp/scrivona-rtf-compare}
for tool in pandoc "$LEXARO"; do
    command -v "$tool" >/dev/null || { echo "compare_rtf: $tool is missing" >&2; exit 2; }
done
if [ -z "${RTF_COMPARE_REUSE:-}" ]; then
rm -rf "$WORK"
mkdir -p "$WORK/md" "$WORK/rtf" "$WORK/odt" "$WORK/lexaro" "$WORK/pandoc" "$WORK/again" "$WORK/diff"

NONET=()
unshare -n true 2>/dev/null && NONET=(unshare -n)

cat >"$WORK/images-to-text.lua" <<'EOF'
-- Pictures become their description: pandoc would otherwise fetch them.
function Image(el)
  return el.caption
end
EOF

# The Markdown documents, smallest first after a fixed shuffle of names.
mapfile -t docs < <(find /usr/share/doc \( -name '*.md' -o -name '*.md.gz' -o -name '*.markdown' \) -size -200k 2>/dev/null | sort | head -n "$MAX_MD")
n=0
for doc in "${docs[@]}"; do
    n=$((n + 1))
    name=$(printf '%03d-%s' "$n" "$(basename "${doc%.gz}" | sed 's/\.[^.]*$//')")
    case "$doc" in
        *.gz) gzip -dc "$doc" >"$WORK/md/$name.md" ;;
        *) cp "$doc" "$WORK/md/$name.md" ;;
    esac
    "${NONET[@]}" pandoc --sandbox -f markdown -t rtf -s --lua-filter "$WORK/images-to-text.lua" \
        "$WORK/md/$name.md" -o "$WORK/rtf/pandoc-$name.rtf" 2>/dev/null || rm -f "$WORK/rtf/pandoc-$name.rtf"
    "${NONET[@]}" pandoc --sandbox -f markdown -t plain --wrap=none --lua-filter "$WORK/images-to-text.lua" \
        "$WORK/md/$name.md" -o "$WORK/md/pandoc-$name.txt" 2>/dev/null
done

if command -v soffice >/dev/null && [ ${#NONET[@]} -gt 0 ]; then
    lo=0
    for md in "$WORK"/md/*.md; do
        [ $lo -ge "$MAX_LO" ] && break
        lo=$((lo + 1))
        # The ODT writer reads pandoc's own data files, which --sandbox forbids;
        # the network namespace keeps it from fetching anything.
        "${NONET[@]}" pandoc -f markdown -t odt --lua-filter "$WORK/images-to-text.lua" "$md" \
            -o "$WORK/odt/$(basename "${md%.md}").odt" 2>/dev/null
    done
    find /usr/share /usr/lib/libreoffice /root/.pyenv -name '*.odt' -size -2M 2>/dev/null | head -n 5 |
        while read -r f; do cp "$f" "$WORK/odt/system-$(basename "$f")"; done
    # LibreOffice's own profile in the work folder; it reaches no network.
    "${NONET[@]}" soffice -env:UserInstallation=file://"$WORK/lo-profile" --headless --norestore \
        --convert-to rtf --outdir "$WORK/lo" "$WORK"/odt/*.odt >/dev/null 2>&1
    for f in "$WORK"/lo/*.rtf; do [ -f "$f" ] && mv "$f" "$WORK/rtf/libreoffice-$(basename "$f")"; done
else
    echo "compare_rtf: soffice is not installed (or no network namespace); no LibreOffice RTF compared" >&2
fi

fi
rm -rf "$WORK/lexaro" "$WORK/pandoc" "$WORK/again" "$WORK/diff"
mkdir -p "$WORK/lexaro" "$WORK/pandoc" "$WORK/again" "$WORK/diff"

normalise() {
    python3 - "$1" <<'EOF'
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
lines = []
for line in text.splitlines():
    s = line.strip()
    if re.fullmatch(r"[-=+|: ]*", s):  # table rules, blank lines
        continue
    s = re.sub(r"^([•◦▪–\-*+]|\(?[0-9]+[.)]|\(?[a-zA-Z][.)]|[ivxlcIVXLC]+[.)])\s+", "", s)  # list markers
    s = re.sub(r"\[([0-9]+)\]", r"\1", s)  # footnote marks
    s = re.sub(r"[\^_]\(([^()]*)\)", r"\1", s)  # pandoc's plain superscript ^(x) and subscript _(x)
    lines.append(s)
print(re.sub(r"\s+", " ", " ".join(lines)).strip())
EOF
}

total=0 agree=0 roundtrip=0 fromMd=0 sourceAgree=0
for rtf in "$WORK"/rtf/*.rtf; do
    [ -f "$rtf" ] || continue
    base=$(basename "${rtf%.rtf}")
    total=$((total + 1))
    "$LEXARO" --convert-to txt --outdir "$WORK/lexaro" "$rtf" >/dev/null 2>"$WORK/lexaro/$base.err"
    pandoc -f rtf -t plain --wrap=none "$rtf" -o "$WORK/pandoc/$base.txt" 2>/dev/null
    "$LEXARO" --convert-to rtf --outdir "$WORK/again" "$rtf" >/dev/null 2>&1
    "$LEXARO" --convert-to txt --outdir "$WORK/again" "$WORK/again/$base.rtf" >/dev/null 2>&1
    if [ "$(normalise "$WORK/lexaro/$base.txt")" = "$(normalise "$WORK/pandoc/$base.txt")" ]; then
        agree=$((agree + 1))
    else
        diff <(normalise "$WORK/lexaro/$base.txt" | fold -w 80 -s) \
            <(normalise "$WORK/pandoc/$base.txt" | fold -w 80 -s) >"$WORK/diff/$base.diff"
        echo "differs from pandoc: $base ($(grep -c '^[<>]' "$WORK/diff/$base.diff") lines, $WORK/diff/$base.diff)"
    fi
    source=$WORK/md/$base.txt
    if [ -f "$source" ]; then
        fromMd=$((fromMd + 1))
        if [ "$(normalise "$WORK/lexaro/$base.txt")" = "$(normalise "$source")" ]; then
            sourceAgree=$((sourceAgree + 1))
        else
            diff <(normalise "$WORK/lexaro/$base.txt" | fold -w 80 -s) \
                <(normalise "$source" | fold -w 80 -s) >"$WORK/diff/$base.source.diff"
            echo "differs from the Markdown's text: $base ($WORK/diff/$base.source.diff)"
        fi
    fi
    if cmp -s "$WORK/lexaro/$base.txt" "$WORK/again/$base.txt"; then
        roundtrip=$((roundtrip + 1))
    else
        echo "round trip changes the text: $base"
    fi
done
echo "RTF files: $total ($(ls "$WORK"/rtf/pandoc-*.rtf 2>/dev/null | wc -l) from pandoc, $(ls "$WORK"/rtf/libreoffice-*.rtf 2>/dev/null | wc -l) from LibreOffice)"
echo "same text as pandoc -t plain (normalised): $agree of $total"
echo "pandoc's RTF with the same text as its Markdown source (pandoc -t plain, normalised): $sourceAgree of $fromMd"
echo "same text after the rtf -> rtf -> txt round trip: $roundtrip of $total"

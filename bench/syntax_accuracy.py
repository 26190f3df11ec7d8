#!/usr/bin/python3
"""Compares the comment and string classes of our highlighting schemes with
Pygments' over real files of the system: C headers under /usr/include,
Python's standard library, HTML pages under /usr/share/doc.

For every character (line ends left out) that Pygments classes as a comment
(its preprocessor tokens are directives, not comments) or as a string, the
share that our scheme classes the same is the recall; the share of our
comment or string characters that Pygments classes the same is the precision.

    bench/syntax_accuracy.py [--bin build/bin] [--max N] [--show N] [LANG...]

LANG is c, python or html (all three by default). Needs python3-pygments.
"""
import argparse
import glob
import os
import subprocess
import sys

try:
    from pygments.lexers import get_lexer_by_name
    from pygments.token import Comment, String
except ImportError:
    sys.exit("syntax_accuracy: python3-pygments is not installed")

CORPORA = {
    "c": ("c", "c", ["/usr/include/*.h", "/usr/include/*/*.h", "/usr/include/*/*/*.h"]),
    "python": ("python", "python", ["/usr/lib/python3.*/*.py", "/usr/lib/python3.*/*/*.py"]),
    "html": ("html", "html", ["/usr/share/doc/*/*.html", "/usr/share/doc/*/*/*.html", "/usr/share/doc/*/*/*/*.html"]),
}


def pygments_classes(lexer, text):
    classes = [None] * len(text)
    for index, token, value in lexer.get_tokens_unprocessed(text):
        kind = None
        if token in Comment and token not in Comment.Preproc and token not in Comment.PreprocFile:
            kind = "c"
        elif token in String:
            kind = "s"
        if kind:
            for i in range(index, index + len(value)):
                classes[i] = kind
    return classes


def our_classes(binary, scheme, path, text, data):
    out = subprocess.run([binary, "highlight", "--classes", "--scheme", scheme, path],
                         capture_output=True, check=True).stdout.decode()
    per_byte = [None] * len(data)
    # Lines end at LF, CR LF or CR, as the command splits them.
    starts = [0]
    i = 0
    while i < len(data):
        if data[i] == 0x0A or data[i] == 0x0D:
            if data[i] == 0x0D and i + 1 < len(data) and data[i + 1] == 0x0A:
                i += 1
            starts.append(i + 1)
        i += 1
    for line_no, line in enumerate(out.split("\n")[:len(starts)]):
        pos = starts[line_no]
        for item in line.split():
            name, length = item.rsplit(":", 1)
            kind = "c" if name == "tcomment" else "s" if name == "tstring" else None
            for b in range(pos, pos + int(length)):
                if b < len(per_byte):
                    per_byte[b] = kind
            pos += int(length)
    # Characters of the text to their first byte.
    classes = []
    offset = 0
    for ch in text:
        classes.append(per_byte[offset] if offset < len(per_byte) else None)
        offset += len(ch.encode("utf-8"))
    return classes


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", default=os.path.join(os.path.dirname(__file__), "..", "build", "bin"))
    ap.add_argument("--max", type=int, default=400, help="files per language")
    ap.add_argument("--show", type=int, default=0, help="list the N worst files")
    ap.add_argument("langs", nargs="*", default=list(CORPORA))
    args = ap.parse_args()
    binary = os.path.join(args.bin, "scrivona")
    print("| language | files | comment chars (Pygments) | comment recall | comment precision "
          "| string chars (Pygments) | string recall | string precision |")
    print("|---|---|---|---|---|---|---|---|")
    for lang in args.langs:
        lexer_name, scheme, patterns = CORPORA[lang]
        lexer = get_lexer_by_name(lexer_name, stripnl=False, stripall=False, ensurenl=False)
        files = sorted({p for pat in patterns for p in glob.glob(pat) if os.path.isfile(p)})[: args.max]
        totals = {"c": [0, 0, 0], "s": [0, 0, 0]}  # pygments, both, ours
        per_file = []
        used = 0
        for path in files:
            data = open(path, "rb").read()
            try:
                text = data.decode("utf-8")
            except UnicodeDecodeError:
                continue
            if "\r" in text:
                continue  # Pygments' offsets assume LF line ends
            used += 1
            pyg = pygments_classes(lexer, text)
            ours = our_classes(binary, scheme, path, text, data)
            miss = 0
            for ch, p, o in zip(text, pyg, ours):
                if ch == "\n":
                    continue
                for kind in ("c", "s"):
                    if p == kind:
                        totals[kind][0] += 1
                        if o == kind:
                            totals[kind][1] += 1
                        else:
                            miss += 1
                    if o == kind:
                        totals[kind][2] += 1
            per_file.append((miss, path))

        def pct(a, b):
            return "%.2f %%" % (100.0 * a / b) if b else "-"

        c, s = totals["c"], totals["s"]
        print(f"| {lang} | {used} | {c[0]} | {pct(c[1], c[0])} | {pct(c[1], c[2])} "
              f"| {s[0]} | {pct(s[1], s[0])} | {pct(s[1], s[2])} |")
        for miss, path in sorted(per_file, reverse=True)[: args.show]:
            print(f"    {miss} missed in {path}", file=sys.stderr)


if __name__ == "__main__":
    main()

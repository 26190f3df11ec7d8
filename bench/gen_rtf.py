#!/usr/bin/env python3
"""Writes a large RTF document for the word processor's benchmarks: PAGES
pages (default 2,000) of formatted prose, each with a heading, paragraphs
in several fonts, sizes and colours, a bulleted list and a table.
Usage: gen_rtf.py OUT.rtf [PAGES]"""
import random
import sys

WORDS = ("the quick brown fox jumps over a lazy dog while seven wizards quietly "
         "judge every boxer and an ancient river carries letters toward the sea "
         "caf\\'e9 na\\'efve r\\'e9sum\\'e9 \\u8364? \\u8212? spelling grammar "
         "thesaurus definition paragraph document editor format table").split()


def sentence(rng, n):
    words = [rng.choice(WORDS) for _ in range(n)]
    words[0] = words[0].capitalize() if words[0][0].isalpha() else words[0]
    return " ".join(words) + "."


def main():
    out = sys.argv[1]
    pages = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    rng = random.Random(31)
    parts = [r"{\rtf1\ansi\ansicpg1252\deff0\uc1\deftab720"
             r"{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}{\f2\fmodern Courier New;}}"
             r"{\colortbl;\red192\green0\blue0;\red0\green96\blue160;\red255\green255\blue0;}"
             r"{\*\listtable{\list\listtemplateid1{\listlevel\levelnfc23{\leveltext\'01\u8226 ?;}}\listid1}}"
             r"{\*\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}}"
             r"\paperw12240\paperh15840\margl1440\margr1440\margt1440\margb1440" "\n"]
    for page in range(1, pages + 1):
        parts.append(r"\pard\sb240\sa120\qc{\f1\fs32\b Chapter %d}\par" "\n" % page)
        for p in range(8):
            parts.append(r"\pard\qj\fi360\sa120 ")
            for s in range(5):
                text = sentence(rng, rng.randint(8, 16))
                style = rng.randint(0, 5)
                if style == 0:
                    parts.append(r"{\b %s} " % text)
                elif style == 1:
                    parts.append(r"{\i\cf2 %s} " % text)
                elif style == 2:
                    parts.append(r"{\f1\fs20 %s} " % text)
                elif style == 3:
                    parts.append(r"{\ul\highlight3 %s} " % text)
                else:
                    parts.append(text + " ")
            parts.append(r"\par" "\n")
        for item in range(3):
            parts.append(r"{\listtext\'95\tab}\pard\ls1\li720\fi-360 %s\par" "\n" % sentence(rng, 6))
        for row in range(6):
            parts.append(r"\trowd\trgaph108\cellx3000\cellx6000\cellx9000" "\n")
            for col in range(3):
                cell = "Item %d.%d" % (page, row) if col == 0 else sentence(rng, 3)
                if row == 0:
                    cell = r"{\b Column %d}" % (col + 1)
                parts.append(r"\pard\intbl %s\cell " % cell)
            parts.append(r"\row" "\n")
        parts.append(r"\pard\sa120 {\f2\fs18 %s}\par" "\n" % sentence(rng, 10))
    parts.append("}\n")
    with open(out, "w", encoding="ascii") as f:
        f.write("".join(parts))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Checks the inflected synonyms `scrivona define` prints: no invented form.

Every inflected form of WordNet's verb exception list (verb.exc: "went",
"ran", "was", "gave", ...) is looked up with `scrivona define --json`. Each
sense found through an inflection lists its words inflected like the typed
word beside the words as stored; every such pair is checked:

  - "word*" (shown uninflected) and an unchanged word pass;
  - a single word passes when its form is listed for it in WordNet's exception
    lists, or is a regular form of it (the English suffix rules) that the
    exception lists do not replace by an irregular one (or that the word lists
    attest beside it: learned, learnt); where the rules leave a
    choice (doubling the last consonant or not: bogged, visited; whizzes) the
    form must be the one the word lists (wamerican-huge, wbritish-huge) hold,
    when they hold one; the base form as past tense passes, and a regular past
    fails, when WordNet lists a participle "base + en" (beat, beaten), when a
    tagger's lexicon (liblingua-en-tagger-perl) saw the base as a past, or for a
    compound of such a verb (beset);
  - a phrase passes when only its first word is inflected, by the rule above,
    and the phrase is a verb phrase: its next word is a particle, article or
    pronoun, or its first word is an irregular verb ("gave up the ghost", "took
    care"); the compounds' last part is inflected ("baby-sat", "double-checked").

Anything else is an invented form and is printed; the exit status is 1 then.

  bench/check_inflections.py [--scrivona build/bin/scrivona] [--database FILE]
                             [--wordnet /usr/share/wordnet] [--word-list FILE]...
                             [--tagged words.yml] [--jobs 2]
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

TAILS = set("""a about across after against ahead all along an apart around as aside at away back by down for forth
from her him his in into it its me my no of off on one one's oneself onto our out over round someone somebody
something that the their them this through to together under up upon us with your""".split())


def read_exceptions(folder, name):
    forms = {}  # base -> set of forms
    with open(os.path.join(folder, name), encoding="latin-1") as f:
        for line in f:
            parts = line.split()
            if len(parts) < 2:
                continue
            form = parts[0].replace("_", " ")
            for base in parts[1:]:
                base = base.replace("_", " ")
                if form != base:
                    forms.setdefault(base, set()).add(form)
    return forms


def regular_verb_forms(b, code):
    out = set()
    vowels = "aeiou"
    if code == 3 or code == 4:
        out |= {b + "ed", b + "d" if b.endswith("e") else b + "ed", b + b[-1] + "ed"}
        if b.endswith("y") and len(b) > 1 and b[-2] not in vowels:
            out.add(b[:-1] + "ied")
        if b.endswith("c"):
            out.add(b + "ked")
    elif code == 5:
        out |= {b + "ing", b + b[-1] + "ing"}
        if b.endswith("e"):
            out.add(b[:-1] + "ing")
        if b.endswith("ie"):
            out.add(b[:-2] + "ying")
        if b.endswith("c"):
            out.add(b + "king")
    elif code == 2:
        out |= {b + "s", b + "es", b + b[-1] + "es"}
        if b.endswith("y") and len(b) > 1 and b[-2] not in vowels:
            out.add(b[:-1] + "ies")
    return out


def regular_noun_forms(b):
    out = {b + "s", b + "es"}
    if b.endswith("y"):
        out.add(b[:-1] + "ies")
    return out


def regular_adjective_forms(b, code):
    suffix = "er" if code == 6 else "est"
    out = {b + suffix, b + suffix[1:], b + b[-1] + suffix}
    if b.endswith("y"):
        out.add(b[:-1] + "i" + suffix)
    out.add(("more " if code == 6 else "most ") + b)
    if code == 6 and b.startswith("un"):
        out.add("less " + b[2:])
    return out


def read_tagged_pasts(path):
    """word -> (times seen as a past tense, as a past participle)."""
    pasts = {}
    if not os.path.exists(path):
        return pasts
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            word, _, tags = line.partition(": {")
            counts = {}
            for item in tags.rstrip(" }\n").split(","):
                tag, _, n = item.strip().partition(": ")
                if n.isdigit():
                    counts[tag] = int(n)
            if counts.get("vbd") or counts.get("vbn"):
                pasts[word] = (counts.get("vbd", 0), counts.get("vbn", 0))
    return pasts


PREFIXES = "be off up re out over under in fore mis with broad sub type proof co".split()


class Checker:
    def __init__(self, wordnet, word_lists, tagged):
        self.exc = {
            1: read_exceptions(wordnet, "noun.exc"),
            2: read_exceptions(wordnet, "verb.exc"),
            6: read_exceptions(wordnet, "adj.exc"),
        }
        self.exc[3] = self.exc[4] = self.exc[5] = self.exc[2]
        self.exc[7] = self.exc[6]
        self.words = set()
        for path in word_lists:
            with open(path, encoding="utf-8", errors="replace") as f:
                self.words |= {w.strip() for w in f}
        self.tagged_pasts = read_tagged_pasts(tagged)
        self.irregular_forms = {f for base, forms in self.exc[2].items() for f in forms if f != base}

    def base_is_past(self, base):
        """The verb's past is the verb itself (beat, cost, beset)."""
        if base in self.irregular_forms:  # "fell", "found", "bound" are other verbs' pasts
            return False
        forms = self.exc[2].get(base, set())
        if base + "en" in forms:
            return True
        # No irregular past listed (a listed regular one, quitted, leaves the choice).
        if not any(not f.endswith("ing") and not f.endswith("s") and f not in regular_verb_forms(base, 3)
                   for f in forms):
            own = self.tagged_pasts.get(base, (0, 0))
            regular = base + ("d" if base.endswith("e") else "ed")
            rule = self.tagged_pasts.get(regular, (0, 0))
            if base[-1] in "td" and own[0] >= 1 and sum(own) > sum(rule):
                return True
        return any(base.startswith(p) and len(base) >= len(p) + 3 and self.base_is_past(base[len(p):])
                   for p in PREFIXES)

    def irregular_of_kind(self, base, code):
        """The exception forms of base that are of the kind of code."""
        forms = self.exc.get(code, {}).get(base, set())
        if code == 3:  # a participle alone (proven, shown) leaves the regular past
            return {f for f in forms if not f.endswith("ing") and not (f.endswith("s") and not f.endswith("ss"))
                    and not f.endswith("en") and not f.endswith("wn")}
        if code == 4:
            return {f for f in forms if not f.endswith("ing") and not (f.endswith("s") and not f.endswith("ss"))}
        if code == 5:
            return {f for f in forms if f.endswith("ing")}
        if code == 2:
            return {f for f in forms if f.endswith("s")}
        if code == 6:
            return {f for f in forms if f.endswith("er")}
        if code == 7:
            return {f for f in forms if f.endswith("est")}
        return forms

    def word_ok(self, printed, base, code):
        if printed == base:
            return code in (0, 4) or (code == 3 and self.base_is_past(base))
        listed = self.exc.get(code, {}).get(base, set())
        if printed in listed:
            return True
        for p in ("over", "under", "out", "mis", "fore", "with", "up", "re"):  # overate, foreswore
            if code in (2, 3, 4, 5) and base.startswith(p) and printed.startswith(p) and len(base) >= len(p) + 3:
                if printed[len(p):] in self.exc[2].get(base[len(p):], set()):
                    return True
        if code in (2, 3, 4, 5):
            regular = regular_verb_forms(base, code)
        elif code == 1:
            regular = regular_noun_forms(base)
        else:
            regular = regular_adjective_forms(base, code)
        if printed not in regular:
            return False
        # A regular form beside a listed irregular one (learned, learnt;
        # worked, wrought) only where the word lists attest it.
        if self.irregular_of_kind(base, code) and printed not in self.words:
            return False
        if code in (3, 4) and self.base_is_past(base):
            return False  # "costed", "setted"
        # Doubled or not: as the word lists have it, when they have either.
        last = base[-1]
        for plain, doubled in ((base + "ed", base + last + "ed"), (base + "ing", base + last + "ing"),
                               (base[:-1] + "ing", base + last + "ing"), (base + "es", base + last + "es")):
            if printed in (plain, doubled):
                other = doubled if printed == plain else plain
                if printed not in self.words and other in self.words:
                    return False
        return True

    def ok(self, printed, base, code):
        if printed == base + "*" or (printed == base and code in (0, 4)):
            return True
        if " " not in base and "-" not in base:
            return self.word_ok(printed, base, code)
        if code not in (2, 3, 4, 5):
            return (code in (6, 7) or " " not in base) and self.word_ok(printed, base, code)
        cut = min(i for i in (base.find(" "), base.find("-")) if i >= 0)
        head, rest = base[:cut], base[cut:]
        nxt = rest.lstrip(" -").replace("-", " ").split(" ")[0]
        if printed.endswith(rest) and (nxt in TAILS or self.exc[2].get(head)):
            return self.word_ok(printed[: len(printed) - len(rest)], head, code)
        if " " in base:
            return False
        prefix, last = base.rsplit("-", 1)
        if self.exc[2].get(last) and printed.startswith(prefix + "-"):
            return self.word_ok(printed[len(prefix) + 1:], last, code)
        return self.word_ok(printed, base, code)


def define(scrivona, database, word):
    args = [scrivona, "define", "--json"]
    if database:
        args += ["--database", database]
    result = subprocess.run(args + ["--", word], capture_output=True, text=True)
    if result.returncode not in (0, 1):
        raise RuntimeError(f"scrivona define {word}: {result.stderr.strip()}")
    return json.loads(result.stdout)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--scrivona", default=os.path.join(root, "build/bin/scrivona"))
    parser.add_argument("--database", default="")
    parser.add_argument("--wordnet", default="/usr/share/wordnet")
    lists = [p for p in ("/usr/share/dict/american-english-huge", "/usr/share/dict/british-english-huge")
             if os.path.exists(p)] or ["/usr/share/dict/american-english"]
    parser.add_argument("--word-list", action="append", help="default: " + ", ".join(lists))
    parser.add_argument("--tagged", default="/usr/share/perl5/Lingua/EN/Tagger/words.yml")
    parser.add_argument("--jobs", type=int, default=2)
    o = parser.parse_args()

    checker = Checker(o.wordnet, o.word_list or lists, o.tagged)
    typed = sorted({line.split()[0].replace("_", " ") for line in open(os.path.join(o.wordnet, "verb.exc"))
                    if line.strip()})
    pairs = inflected = uninflected = 0
    invented = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=o.jobs) as pool:
        for word, answer in zip(typed, pool.map(lambda w: define(o.scrivona, o.database, w), typed)):
            for sense in answer["senses"]:
                code = sense.get("inflection", 0)
                if not code:
                    continue
                for printed, stored in zip(sense["words"], sense["stored_words"]):
                    pairs += 1
                    if printed == stored + "*":
                        uninflected += 1
                    elif printed != stored:
                        inflected += 1
                    if not checker.ok(printed, stored, code):
                        invented.append(f"{word}: {stored} -> {printed} (code {code})")
    print(f"{len(typed)} inflected verb forms of verb.exc looked up; {pairs} words of inflected senses: "
          f"{inflected} inflected, {uninflected} shown uninflected (\"*\"), {len(invented)} invented")
    for line in invented[:200]:
        print("  " + line)
    return 1 if invented else 0


if __name__ == "__main__":
    sys.exit(main())

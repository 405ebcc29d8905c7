#!/usr/bin/env python3
"""Lists the UI text ids the client code and content reference, with the largest number of
format arguments any call passes, and marks those whose text is empty in content/mst/text.csv.

Usage: scripts/text_keys.py [--missing]
"""
import csv, json, os, re, sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def load_table():
    with open(os.path.join(ROOT, "content/mst/text.csv"), newline="", encoding="utf-8") as f:
        return {r["id"]: r for r in csv.DictReader(f)}


def split_args(text, start):
    """Top-level arguments of the call whose '(' is at text[start]."""
    depth, args, cur, i = 0, [], "", start
    while i < len(text):
        c = text[i]
        if c == '"':
            j = i + 1
            while j < len(text) and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            cur += text[i:j + 1]
            i = j + 1
            continue
        if c in "([{":
            depth += 1
            if depth == 1 and c == "(":
                i += 1
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(cur.strip())
                return args
        elif c == "," and depth == 1:
            args.append(cur.strip())
            cur = ""
            i += 1
            continue
        cur += c
        i += 1
    return args


def collect(table):
    refs, counts = {}, {}
    ident = re.compile(r'TextId::([A-Za-z0-9_]+)|"([A-Za-z][A-Za-z0-9_]*)"')
    for base, _, files in os.walk(os.path.join(ROOT, "src")):
        for name in files:
            if not name.endswith((".cpp", ".h")) or name.endswith("_test.cpp") or "testing" in base:
                continue
            text = open(os.path.join(base, name), encoding="utf-8").read()
            for m in ident.finditer(text):
                key = m.group(1) or m.group(2)
                if key in table:
                    refs.setdefault(key, (0, 0))
            consts = dict(re.findall(r'\b(k[A-Z]\w*)\s*=\s*"([A-Za-z][A-Za-z0-9_]*)"', text))
            for m in re.finditer(r"TextMstTable::GetText\s*(?=\()", text):
                args = split_args(text, m.end())
                if not args:
                    continue
                keys = [a or b for a, b in ident.findall(args[0])]
                keys += [consts[c] for c in re.findall(r"\bk[A-Z]\w*", args[0]) if c in consts]
                for key in keys:
                    if key in table:
                        counts.setdefault(key, []).append(len(args) - 1)
    for base, _, files in os.walk(os.path.join(ROOT, "content/ui")):
        for name in files:
            if name.endswith(".json"):
                for s in re.findall(r'"([A-Za-z][A-Za-z0-9_]*)"', open(os.path.join(base, name), encoding="utf-8").read()):
                    if s in table:
                        refs.setdefault(s, (0, 0))
    with open(os.path.join(ROOT, "content/mst/dialog_button.csv"), newline="", encoding="utf-8") as f:
        for r in csv.DictReader(f):
            for col in ("master_text_id", "master_text_id_color"):
                if r[col] in table:
                    refs.setdefault(r[col], (1, 1) if col == "master_text_id_color" else (0, 0))
    # Built from a number: the series names by band category.
    for key in table:
        if key.startswith("Common_SeriesName_"):
            refs.setdefault(key, (0, 0))
    for key, n in counts.items():
        refs[key] = (min(n), max(n))
    return {k: (v if isinstance(v, tuple) else (v, v)) for k, v in refs.items()}


def main():
    table = load_table()
    refs = collect(table)
    for key in sorted(refs):
        row = table[key]
        empty = not row["text_ja"] or not row["text_en"]
        if "--missing" in sys.argv and not empty:
            continue
        print(json.dumps({"id": key, "args": list(refs[key]), "ja": row["text_ja"], "en": row["text_en"]}, ensure_ascii=False))


if __name__ == "__main__":
    main()

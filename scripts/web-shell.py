#!/usr/bin/env python3
"""Fills the page's shell with the page's own texts from the game's table of terms.

Usage: web-shell.py SHELL TERMS OUT TERM...
Writes SHELL to OUT with "@PAGE_TERMS@" replaced by a JSON object that maps each TERM to its
texts by language ({"OpenInAnotherTab": {"English": "...", "Japanese": "..."}}). A term missing
from the table fails the build, as the page would otherwise show the term's bare name.
"""
import csv
import json
import sys


def main():
    shell, table, out, *wanted = sys.argv[1:]
    with open(table, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    languages = rows[0][1:]
    terms = {row[0]: row[1:] for row in rows[1:] if row}
    texts = {}
    for term in wanted:
        if term not in terms:
            sys.exit(f"web-shell: the term {term} is not in {table}")
        texts[term] = {lang: text for lang, text in zip(languages, terms[term]) if text}
    with open(shell, encoding="utf-8") as f:
        page = f.read()
    if "@PAGE_TERMS@" not in page:
        sys.exit(f"web-shell: {shell} has no @PAGE_TERMS@")
    page = page.replace("@PAGE_TERMS@", json.dumps(texts, ensure_ascii=False, sort_keys=True))
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()

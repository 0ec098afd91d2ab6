#!/usr/bin/env python3
"""Merges translated columns into the term table.

Usage: scripts/merge-terms.py TABLE COLUMN.csv...

Each COLUMN.csv has the header "Term,<Language>" and one row per term. The column is put into
TABLE (assets/i18n/terms.csv) after the columns it already has, or replaces a column of the same
name. A translation is checked against the English text: the same "{0}"-style placeholders and
the same number of line breaks. A translation that fails is left out (the game shows the English
text for it, with a warning) and reported; so is a term the column lacks. Rows keep their order.
"""
import csv
import io
import re
import sys

PLACEHOLDER = re.compile(r"\{\d+\}")


def problems(english, text):
    found = []
    if sorted(PLACEHOLDER.findall(english)) != sorted(PLACEHOLDER.findall(text)):
        found.append("placeholders %s, English has %s" %
                     (PLACEHOLDER.findall(text), PLACEHOLDER.findall(english)))
    if english.count("\n") != text.count("\n"):
        found.append("%d line breaks, English has %d" % (text.count("\n"), english.count("\n")))
    if english.count("\\n") != text.count("\\n"):
        found.append("%d \\n marks, English has %d" % (text.count("\\n"), english.count("\\n")))
    return found


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    table_path = argv[1]
    with open(table_path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f))
    header, body = rows[0], rows[1:]
    english_at = header.index("English")
    faults = 0
    for path in argv[2:]:
        with open(path, encoding="utf-8-sig", newline="") as f:
            column = list(csv.reader(f))
        if len(column[0]) != 2 or column[0][0] != "Term":
            sys.exit("%s: the header must be Term,<Language>" % path)
        language = column[0][1]
        texts = {}
        for row in column[1:]:
            if len(row) >= 2 and row[0]:
                texts[row[0]] = row[1]
        if language in header:
            at = header.index(language)
        else:
            header.append(language)
            at = len(header) - 1
        for row in body:
            if not row or not row[0]:
                continue
            row.extend([""] * (len(header) - len(row)))
            term, english = row[0], row[english_at]
            text = texts.get(term)
            if text is None:
                print("%s: no text for %s (English shows)" % (language, term))
                continue
            found = problems(english, text)
            if found:
                faults += 1
                print("%s: %s left out: %s" % (language, term, "; ".join(found)))
                continue
            row[at] = text
        for term in texts:
            if not any(row and row[0] == term for row in body):
                print("%s: %s is not a term of the table" % (language, term))
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(header)
    for row in body:
        writer.writerow(row[: len(header)] + [""] * (len(header) - len(row)))
    with open(table_path, "w", encoding="utf-8", newline="") as f:
        f.write(out.getvalue())
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

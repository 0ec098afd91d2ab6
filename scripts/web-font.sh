#!/usr/bin/env bash
# Cuts the game's font (Debian's Noto Sans CJK) down to the characters the game's texts use, for
# the page, one face per region in the collection's own order, so that the game picks a
# language's face by the same index as on the desktop: JP (Japanese, and every language without
# Han characters of its own: English, Spanish, Russian, ...), KR, SC, TC. Each face holds the
# characters of its languages' columns of the term table, plus what every face needs: printable
# ASCII and Latin-1 (names and numbers typed at run time), and every character of the other data
# assets and the game's sources (the icons' marks, the English texts a missing cell falls back
# to). Uses Debian's fonttools. Usage: scripts/web-font.sh OUT_DIR (writes
# NotoSansCJK-Regular.ttc and -Bold.ttc, four faces each, under the names the game looks for).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
mkdir -p "$out"
python3 - "$out" <<'PY'
import csv, pathlib, sys
out = pathlib.Path(sys.argv[1])
common = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
table = pathlib.Path("assets/i18n/terms.csv")
files = [p for p in pathlib.Path("assets").rglob("*")
         if p.is_file() and p != table and p.name != "line-breaks.tsv"]
files += [p for p in pathlib.Path("src").rglob("*") if p.suffix in (".cpp", ".h")]
for path in files:
    try:
        common.update(c for c in path.read_text(encoding="utf-8") if c >= " ")
    except UnicodeDecodeError:
        pass
faces = {"JP": set(common), "KR": set(common), "SC": set(common), "TC": set(common)}
own = {"Korean": "KR", "ChineseSimplified": "SC", "ChineseTraditional": "TC"}
with open(table, encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f))
header = rows[0]
for row in rows[1:]:
    for language, text in zip(header[1:], row[1:]):
        faces[own.get(language, "JP")].update(c for c in text if c >= " ")
for face, chars in faces.items():
    (out / f"characters-{face}.txt").write_text("".join(sorted(chars)), encoding="utf-8")
PY
features=abvm,blwm,ccmp,locl,mark,mkmk,rlig,calt,clig,curs,dist,kern,liga,rclt
for weight in Regular Bold; do
  parts=()
  for face in 0:JP 1:KR 2:SC 3:TC; do
    index=${face%%:*} name=${face#*:}
    # Only the layout features a text line is shaped with by default (vertical forms and the
    # like go), and without subroutines, which packs smaller: four faces must still come within
    # the first visit's bytes.
    pyftsubset "/usr/share/fonts/opentype/noto/NotoSansCJK-$weight.ttc" --font-number="$index" \
      --text-file="$out/characters-$name.txt" --layout-features="$features" --no-hinting \
      --desubroutinize --output-file="$out/$weight-$name.otf"
    parts+=("$out/$weight-$name.otf")
  done
  # Debian's python3, whose fonttools pyftsubset is.
  /usr/bin/python3 - "$out/NotoSansCJK-$weight.ttc.part" "${parts[@]}" <<'PY'
import sys
from fontTools.ttLib import TTFont, TTCollection
collection = TTCollection()
collection.fonts = [TTFont(path) for path in sys.argv[2:]]
collection.save(sys.argv[1], shareTables=True)
PY
  rm -f "${parts[@]}"
  mv "$out/NotoSansCJK-$weight.ttc.part" "$out/NotoSansCJK-$weight.ttc"
done

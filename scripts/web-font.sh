#!/usr/bin/env bash
# Cuts the game's font (Debian's Noto Sans CJK, its Japanese face) down to the characters the
# game's texts use, for the page: every character of the term table, the data assets and the
# game's sources, plus printable ASCII (names and numbers typed at run time). Uses Debian's
# fonttools. Usage: scripts/web-font.sh OUT_DIR (writes NotoSansCJK-Regular.ttc and -Bold.ttc,
# one face each, under the names the game looks for).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
mkdir -p "$out"
python3 - "$out/characters.txt" <<'PY'
import pathlib, sys
chars = {chr(c) for c in range(0x20, 0x7F)}
files = [p for p in pathlib.Path("assets").rglob("*") if p.is_file()]
files += [p for p in pathlib.Path("src").rglob("*") if p.suffix in (".cpp", ".h")]
for path in files:
    try:
        chars.update(c for c in path.read_text(encoding="utf-8") if c >= " ")
    except UnicodeDecodeError:
        pass
pathlib.Path(sys.argv[1]).write_text("".join(sorted(chars)), encoding="utf-8")
PY
for weight in Regular Bold; do
  pyftsubset "/usr/share/fonts/opentype/noto/NotoSansCJK-$weight.ttc" --font-number=0 \
    --text-file="$out/characters.txt" --layout-features='*' --no-hinting \
    --output-file="$out/NotoSansCJK-$weight.ttc.part"
  mv "$out/NotoSansCJK-$weight.ttc.part" "$out/NotoSansCJK-$weight.ttc"
done

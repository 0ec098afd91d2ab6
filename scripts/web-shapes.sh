#!/usr/bin/env bash
# The page on screens of every shape, in headless Chromium: three phones held upright (one with a
# notch and a home bar), a tablet and a phone turned. On each the game fills the screen: the top
# and bottom rows of a screenshot are the game's own, never the page's tan, and where the phone
# covers an edge the banner stands clear of it with the game's background under the home bar.
# The title, then a game (Start, Normal) and the store (Store), reached by taps where each
# screen's shape puts those buttons.
# Usage: scripts/web-shapes.sh PAGE-URL OUT-DIR [--no-store]; the page must be served already
# (scripts/web-test.sh does both). Writes OUT-DIR/SHAPE-SCREEN.png (title, play, store).
set -euo pipefail
cd "$(dirname "$0")/.."
page=$1 out=$2 visits=(play store)
[[ "${3:-}" == --no-store ]] && visits=(play)
mkdir -p "$out"
export NODE_PATH=/usr/share/nodejs

# name, CSS size, safe-area insets (top,right,bottom,left in CSS pixels).
shapes=(
  "phone390x844 390x844 47,0,34,0"
  "phone360x640 360x640 0,0,0,0"
  "phone412x915 412x915 0,0,0,0"
  "tablet768x1024 768x1024 0,0,0,0"
  "turned844x390 844x390 0,0,21,0"
)

# Where a button of the title (or of its mode menu) is on the page, in CSS pixels: the canvas
# keeps 1080 wide or 1920 tall, and the title's buttons keep their distance from the safe area's
# bottom edge (canvas pixels: Start 785 above it, the mode menu's Normal 694, Store 555 and 215
# left of the middle).
tap() {
  python3 - "$1" "$2" "$3" "$4" <<'PY'
import sys
w, h = map(float, sys.argv[1].split('x')); bottom = float(sys.argv[2].split(',')[2])
up, left = float(sys.argv[3]), float(sys.argv[4])
scale = w / 1080 if h * 1080 >= w * 1920 else h / 1920
print(f"{round(w / 2 - left * scale)},{round(h - bottom - up * scale)}")
PY
}

# The mean colour of a row of a screenshot, as "R G B" from 0 to 255.
row() { convert "$1" -crop "x1+0+$2" +repage -scale '1x1!' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
# Whether a colour is within 24 of another, channel by channel.
near() { local a=($1) b=($2); for i in 0 1 2; do (( ${a[i]} - ${b[i]} < 24 && ${b[i]} - ${a[i]} < 24 )) || return 1; done; }
tan="206 176 150"
# The banner's strip is a dark grey; the game's background is light.
dark() { local c=($1); (( c[0] < 90 && c[1] < 90 && c[2] < 90 )); }

failed=0
for shape in "${shapes[@]}"; do
  read -r name size safe <<<"$shape"
  height=${size#*x}
  bottom=$(cut -d, -f3 <<<"$safe")
  for visit in "${visits[@]}"; do
    if [[ $visit == play ]]; then
      steps=(--screenshot "$out/$name-title.png" --tap "$(tap "$size" "$safe" 785 0)"
             --tap "$(tap "$size" "$safe" 694 0)" --screenshot "$out/$name-play.png")
    else
      steps=(--tap "$(tap "$size" "$safe" 555 215)" --screenshot "$out/$name-store.png")
    fi
    timeout 60 node scripts/web-browser.js "$page?seed=5" --scale 1 --timeout 50 --settle 900 \
      --size "$size" --safe-area "$safe" "${steps[@]}" >"$out/$name-$visit.log" 2>&1 ||
      { tail -5 "$out/$name-$visit.log" >&2; echo "web-shapes: $name $visit failed" >&2; exit 1; }
  done
  screens=(title "${visits[@]}")
  for screen in "${screens[@]}"; do
    shot="$out/$name-$screen.png"
    top=$(row "$shot" 0) last=$(row "$shot" $((height - 1)))
    problems=()
    near "$top" "$tan" && problems+=("a tan bar at the top ($top)")
    near "$last" "$tan" && problems+=("a tan bar at the bottom ($last)")
    if ((bottom > 0)); then
      # Under the home bar the game's background; just above it, the banner.
      dark "$last" && problems+=("the banner under the home bar ($last)")
      dark "$(row "$shot" $((height - bottom - 4)))" || problems+=("no banner just above the home bar")
    else
      dark "$last" || problems+=("no banner on the bottom edge ($last)")
    fi
    if ((${#problems[@]})); then
      echo "web-shapes: $name $screen: ${problems[*]}" >&2
      failed=1
    fi
  done
  echo "web-shapes: $name (${size}, safe area $safe): ${screens[*]} fill the screen"
done
exit $failed

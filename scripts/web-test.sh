#!/usr/bin/env bash
# The page in a browser: builds it, serves it on 127.0.0.1 and has headless Chromium play it as a
# phone would hold it. The bot plays one game twice with one seed (each in a fresh profile, once
# drawn and once not): both must end on the title with the same summary line, with no error in
# the console. Then the page is opened again in the first profile, whose coins must still be
# there. The reward of a game survives the tab closed and the browser killed at once, and two
# tabs take turns (scripts/web-saves.js). Then, as a phone's browser has it, the sound is muted
# until a tap, and a hidden tab stops the game's time and sound until it is shown again;
# meanwhile the title fetches its house ad from a stand-in for the service. The loading screen
# follows a slow download to its last byte (scripts/web-loading.js). Last, the page as a
# phone keeps it: served packed and cached, a second visit costs next to nothing, it plays with
# the network cut, and a new build replaces it. On the way the page is looked at on screens of
# five shapes (scripts/web-shapes.sh). Bounded in time; the screenshots land in build/web/check/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh >/dev/null
out=build/web/check
rm -rf "$out" && mkdir -p "$out"
export NODE_PATH=/usr/share/nodejs

# The house-ad service's two answers as files: the sample record and its picture.
ads="$out/house-ad"
mkdir -p "$ads/appimage"
cp tools/house-ad-server/sample/appinfo/default.json "$ads/appinfo"
cp tools/house-ad-server/sample/appimage/marbles.png "$ads/appimage/marbles"

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
port=$(free_port)
adport=$(free_port)
scripts/web-serve.py "$port" build/web/page >"$out/server.log" 2>&1 &
server=$!
scripts/web-serve.py "$adport" "$ads" >"$out/house-ad.log" 2>&1 &
adserver=$!
siteserver=""
trap 'kill "$server" "$adserver" $siteserver 2>/dev/null || true' EXIT
for serving in "$port/" "$adport/appinfo"; do
  for _ in $(seq 50); do
    python3 -c 'import urllib.request,sys; urllib.request.urlopen(sys.argv[1])' \
      "http://127.0.0.1:$serving" 2>/dev/null && break
    sleep 0.1
  done
done

page="http://127.0.0.1:$port/"
game="?autoplay&games=1&seed=5&dt=0.0166667&fast"
# One device pixel per page pixel: the software WebGL draws the bot's thousands of frames fast.
browse() { timeout 240 node scripts/web-browser.js "$@" --scale 1 --timeout 200; }
summary() { grep -m1 '^console.log: frames=' "$1" | sed 's/^console.log: //'; }

# The second run draws nothing (the game's --headless): drawing must not change the game, and
# the software WebGL's thousands of frames are the test's most costly part. The first logs at
# the debug level, for the pictures' check below.
for run in 1 2; do
  drawn="&log-level=debug"
  ((run == 2)) && drawn="&headless"
  browse "$page$game$drawn" --profile "$out/profile$run" --wait-for '^Data saved' \
    --screenshot "$out/run$run.png" >"$out/run$run.log" 2>&1 ||
    { tail -20 "$out/run$run.log" >&2; echo "web-test: run $run failed" >&2; exit 1; }
done
first=$(summary "$out/run1.log")
second=$(summary "$out/run2.log")
echo "web-test: $first"
[[ "$first" == *" scene=Title "* ]] || { echo "web-test: the game did not end on the title" >&2; exit 1; }
[[ "$first" == "$second" ]] || { echo "web-test: one seed, two summaries: $second" >&2; exit 1; }

# The same profile again: what the game saved is read back from IndexedDB.
browse "$page?frames=30&seed=5&dt=0.0166667&fast" --profile "$out/profile1" \
  --wait-for '^frames=' >"$out/reload.log" 2>&1 ||
  { tail -20 "$out/reload.log" >&2; echo "web-test: the reload failed" >&2; exit 1; }
coins() { grep -o ' coins=[0-9]*' <<<"$1" || true; }
reload=$(summary "$out/reload.log")
echo "web-test: after a reload: $reload"
[[ -n "$(coins "$first")" && "$(coins "$reload")" == "$(coins "$first")" ]] ||
  { echo "web-test: the coins did not survive a reload" >&2; exit 1; }

# Every save reaches IndexedDB before the game goes on: the tab closed, or the browser killed,
# the moment the game says it paid a game's reward keeps the reward.
# Without drawing (the game's --headless), which these runs do not look at: many times cheaper.
saves() { timeout 240 node scripts/web-saves.js "$@" --timeout 200; }
quiet="&headless"
read="$page?frames=30&seed=5&dt=0.0166667&fast$quiet"
for run in $(seq 10) kill1 kill2 kill3; do
  how=close
  [[ "$run" == kill* ]] && how=kill
  profile="$out/leave-$run"
  saves "$how" "$page$game$quiet" --profile "$profile" >"$out/leave-$run.log" 2>&1 ||
    { tail -20 "$out/leave-$run.log" >&2; echo "web-test: leaving run $run failed" >&2; exit 1; }
  paid=$(sed -n 's/^paid: //p' "$out/leave-$run.log")
  browse "$read" --profile "$profile" \
    --wait-for '^frames=' >"$out/leave-$run-read.log" 2>&1 ||
    { tail -20 "$out/leave-$run-read.log" >&2; echo "web-test: reading run $run failed" >&2; exit 1; }
  kept=$(coins "$(summary "$out/leave-$run-read.log")")
  [[ -n "$paid" && "$kept" == " coins=$paid" ]] ||
    { echo "web-test: $how at the reward ($paid coins in all), then$kept" >&2; exit 1; }
done
echo "web-test: the tab closed 10 times and the browser killed 3 times at the reward kept it"

# One tab plays at a time: a second waits until asked, then the first saves and hands over,
# and neither loses nor doubles the other's coins, whichever is closed last.
saves tabs "$page$game$quiet" "$page?autoplay&games=1&seed=6&dt=0.0166667&fast$quiet" \
  --profile "$out/tabs" >"$out/tabs.log" 2>&1 ||
  { tail -20 "$out/tabs.log" >&2; echo "web-test: the two tabs failed" >&2; exit 1; }
browse "$read" --profile "$out/tabs" \
  --wait-for '^frames=' >"$out/tabs-read.log" 2>&1 ||
  { tail -20 "$out/tabs-read.log" >&2; echo "web-test: reading the tabs' save failed" >&2; exit 1; }
firstCoins=$(sed -n 's/^first: .* coins=\([0-9]*\) .*/\1/p' "$out/tabs.log")
secondCoins=$(sed -n 's/^second: .* coins=\([0-9]*\) .*/\1/p' "$out/tabs.log")
earned=$(sed -n 's/^second .*Reward paid: \([0-9]*\) coins.*/\1/p' "$out/tabs.log")
spent=$(sed -n 's/^second .*Bought product [0-9]* for \([0-9]*\) coins.*/\1/p' "$out/tabs.log" |
  awk '{ s += $1 } END { print s + 0 }')
kept=$(coins "$(summary "$out/tabs-read.log")")
echo "web-test: two tabs: $firstCoins coins, then +$earned -$spent = $secondCoins; kept$kept"
[[ -n "$firstCoins" && -n "$earned" && "$secondCoins" == $((firstCoins + earned - spent)) &&
   "$kept" == " coins=$secondCoins" ]] ||
  { echo "web-test: the two tabs lost or doubled coins" >&2; exit 1; }

# The browser's Back is the game's: in a game it asks the game's question and stays on the page;
# on the title (after Yes) it leaves the page, here for the blank page the tab opened on. Start,
# Normal and Yes where a 390 x 844 phone shows them.
browse "$page?seed=5" --settle 900 --tap 195,561 --tap 195,593 --back \
  --eval 'location.pathname' --screenshot "$out/back-question.png" --tap 122,456 --back \
  --eval 'location.href' >"$out/back.log" 2>&1 ||
  { tail -20 "$out/back.log" >&2; echo "web-test: the Back gesture failed" >&2; exit 1; }
stayed=$(sed -n 's/^eval: location.pathname = "\(.*\)"$/\1/p' "$out/back.log")
left=$(sed -n 's/^eval: location.href = "\(.*\)"$/\1/p' "$out/back.log")
echo "web-test: Back in a game stayed on $stayed; Back on the title went to $left"
[[ "$stayed" == "/" && "$left" == "about:blank" ]] ||
  { echo "web-test: the Back gesture did not follow the game's rule" >&2; exit 1; }

# Every screen's shape is filled by the game, to the edges and clear of a phone's notch: the
# title and a game on three phones, a tablet and a phone turned (build/web/check/shapes/).
scripts/web-shapes.sh "$page" "$out/shapes" --no-store

# A tap on the title's background in its top corner, which the game ignores, is the gesture. The
# page's manifest is read as a phone reads it to put the page on its home screen, icons and all;
# its big files must have come compressed, and all of them together unpacked within 8 MB.
sound='Module.SDL2.audioContext.state'
manifest='(async () => {
  const m = await (await fetch(document.querySelector("link[rel=manifest]").href)).json();
  const icons = await Promise.all(m.icons.map(async (icon) => {
    const picture = new Image();
    picture.src = new URL(icon.src, location.href);
    await picture.decode();
    return icon.sizes + ":" + picture.naturalWidth + "x" + picture.naturalHeight;
  }));
  return [m.name, m.display, m.orientation, ...icons].join(" ");
})()'
files='performance.getEntriesByType("resource").concat(performance.getEntriesByType("navigation"))
  .filter((e) => e.name.startsWith(location.origin))
  .map((e) => [e.name.replace(/[?#].*/, "").split("/").pop(), e.encodedBodySize, e.decodedBodySize]
    .join(":"))
  .join(" ")'
browse "$page?seed=5&house-ad=127.0.0.1:$adport" --muted-until-tap --settle 500 --eval "$files" \
  --eval "$manifest" --eval "$sound" --tap 20,20 --eval "$sound" --hide --eval "$sound" --show \
  --eval "$sound" --screenshot "$out/house-ad.png" >"$out/lifecycle.log" 2>&1 ||
  { tail -20 "$out/lifecycle.log" >&2; echo "web-test: the hidden page failed" >&2; exit 1; }
app=$(sed -n 's/^eval: (async.* = "\(.*\)"$/\1/p' "$out/lifecycle.log")
[[ "$app" == "Zabo fullscreen portrait 192x192:192x192 512x512:512x512" ]] ||
  { echo "web-test: the manifest says: $app" >&2; exit 1; }
read -r -a loaded <<<"$(sed -n 's/^eval: performance.* = "\(.*\)"$/\1/p' "$out/lifecycle.log")"
wire=0 unpacked=0 packed=()
for file in "${loaded[@]}"; do
  IFS=: read -r name encoded decoded <<<"$file"
  wire=$((wire + encoded)) unpacked=$((unpacked + decoded))
  [[ "$name" =~ ^zabo\.[0-9a-f]{16}\.(js|wasm|data)$ ]] && ((encoded < decoded)) &&
    packed+=("$name")
done
started=$(grep -m1 '^started:' "$out/run1.log")
echo "web-test: ${#loaded[@]} files, $unpacked bytes, $wire on the wire; $started"
[[ "${#packed[@]}" == 3 ]] ||
  { echo "web-test: sent compressed: ${packed[*]} (${loaded[*]})" >&2; exit 1; }
((unpacked <= 8 * 1024 * 1024)) || { echo "web-test: the page is $unpacked bytes" >&2; exit 1; }
states=$(sed -n "s/^eval: $sound = \"\(.*\)\"$/\1/p" "$out/lifecycle.log" | tr '\n' ' ')
[[ "$states" == "suspended running suspended running " ]] ||
  { echo "web-test: the sound went: $states(muted, tap, hidden, shown)" >&2; exit 1; }
at() {
  sed -n "s/.*The page is $1 at frame \([0-9]*\), game time \([0-9.]*\) s$/\1 \2/p" \
    "$out/lifecycle.log"
}
read -r hiddenFrame hiddenTime <<<"$(at hidden)"
read -r shownFrame shownTime <<<"$(at shown)"
echo "web-test: hidden from frame $hiddenFrame to $shownFrame," \
  "game time $hiddenTime s to $shownTime s"
[[ -n "$hiddenTime" && "$shownTime" == "$hiddenTime" && "$shownFrame" -gt "$hiddenFrame" ]] ||
  { echo "web-test: the game's time went on while the page was hidden" >&2; exit 1; }
# Both of the house ad's answers were fetched and taken: the record read, the picture decoded.
for asked in "GET /appinfo?" "GET /appimage/marbles "; do
  grep -q "\"$asked.* 200 " "$out/house-ad.log" ||
    { echo "web-test: the house ad's server was not asked $asked" >&2; exit 1; }
done
if grep -E "GetApp(Info|Texture) Error|Picture refused" "$out/lifecycle.log" >&2; then
  echo "web-test: the house ad failed" >&2
  exit 1
fi

# The loading screen on a slow link (a phone's poor network, scripts/web-loading.js): one bar
# over every byte of the game's script, wasm and data, never full while one of them still comes,
# and kept until the game shows.
timeout 150 node scripts/web-loading.js "$page?seed=5" --profile "$out/loading" --timeout 120 \
  --shot "40:$out/loading.png" >"$out/loading.log" 2>&1 ||
  { tail -20 "$out/loading.log" >&2; echo "web-test: the loading screen failed" >&2; exit 1; }
sed -n 's/^loading: every/web-test: loading on a slow link: every/p' "$out/loading.log"

# Cached, packed and offline, on a copy of the page that the run may change. The big files are
# named by content and kept for a year, the rest asked again each time (a 304 when unchanged);
# Brotli goes to browsers that take it, else gzip.
site="$out/site"
cp -r build/web/page "$site"
siteport=$(free_port)
scripts/web-serve.py "$siteport" "$site" >"$out/site.log" 2>&1 &
siteserver=$!
headers=$(cd "$site" && python3 - "$siteport" zabo.*.wasm <<'PY'
import sys, urllib.request
port, wasm = sys.argv[1], sys.argv[2]
def ask(path, accept, tag=None):
    headers = {"Accept-Encoding": accept, **({"If-None-Match": tag} if tag else {})}
    request = urllib.request.Request("http://127.0.0.1:%s/%s" % (port, path), headers=headers)
    for _ in range(50):
        try:
            with urllib.request.urlopen(request) as answer:
                answer.read()  # whole, so that the server has logged it before the visits below
                return answer.status, answer.headers
        except urllib.error.HTTPError as answer:
            return answer.code, answer.headers
        except OSError:
            __import__("time").sleep(0.1)
for path, accept in (("WASM", "gzip, deflate, br"), ("WASM", "gzip, br;q=0"), ("WASM", ""),
                     ("", "br"), ("sw.js", "gzip, br")):
    status, headers = ask(path.replace("WASM", wasm), accept)
    print(path or "/", repr(accept), status, headers["Content-Encoding"], headers["Cache-Control"])
status, headers = ask("", "br")
print("/ again", ask("", "br", headers["ETag"])[0])
PY
)
expected="WASM 'gzip, deflate, br' 200 br public, max-age=31536000, immutable
WASM 'gzip, br;q=0' 200 gzip public, max-age=31536000, immutable
WASM '' 200 None public, max-age=31536000, immutable
/ 'br' 200 br no-cache
sw.js 'gzip, br' 200 None no-cache
/ again 304"
[[ "$headers" == "$expected" ]] ||
  { printf 'web-test: the server answered\n%s\n' "$headers" >&2; exit 1; }
sizes=$(cd "$site" && for f in zabo.*.{js,wasm,data} index.html; do
  printf '%s %s %s\n' "$f" "$(stat -c %s "$f.gz")" "$(stat -c %s "$f.br")"; done |
  awk '{ gz += $2; br += $3 } END { print gz " gzipped, " br " with Brotli" }')
echo "web-test: the page's files packed: $sizes"

# A phone's visits (scripts/web-offline.js): the first within 2 MB on the wire, the second under
# 50 KB; then, the network cut, the title shows and the bot plays the game to the line it plays
# online, while the house ad fails as it does with no worker; then a new build replaces the
# worker's cache at the next visit and shows at the one after.
adAsked=$(grep -c '^sent ' "$out/house-ad.log")
timeout 240 node scripts/web-offline.js "http://127.0.0.1:$siteport" "$site" "$out/site.log" \
  "?frames=30&seed=5&dt=0.0166667&fast&headless" "$game$quiet" "127.0.0.1:$adport" \
  --profile "$out/offline" --timeout 200 >"$out/offline.log" 2>&1 ||
  { tail -20 "$out/offline.log" >&2; echo "web-test: the offline visits failed" >&2; exit 1; }
bytes() { sed -n "s/^$1: \([0-9]*\) bytes in .*/\1/p" "$out/offline.log"; }
firstVisit=$(bytes "first visit") secondVisit=$(bytes "second visit") offline=$(bytes offline)
echo "web-test: on the wire: $firstVisit bytes at the first visit, $secondVisit at the second," \
  "$offline offline"
[[ -n "$firstVisit" && -n "$secondVisit" ]] && ((firstVisit <= 2000000 && secondVisit < 50000)) ||
  { grep visit: "$out/offline.log" >&2; echo "web-test: the visits cost too much" >&2; exit 1; }
played=$(sed -n 's/^offline: \(frames=.*\)/\1/p' "$out/offline.log")
# The browser's own check for a newer worker is not the page's, and DevTools' emulation does not
# cut it: every other request offline must stay unsent.
offlineAsked=$(sed -n 's/^offline: [0-9]* bytes in [0-9]* answers (\(.*\))$/\1/p' "$out/offline.log" |
  tr ',' '\n' | grep -cv 'GET /sw.js' || true)
echo "web-test: offline: $played"
[[ "$played" == "$first" && "$offlineAsked" == 0 ]] ||
  { echo "web-test: offline the game did not play as online ($offline bytes sent)" >&2; exit 1; }
[[ "$(grep -c '^sent ' "$out/house-ad.log")" == "$adAsked" ]] &&
  grep -q "GetAppInfo Error.*no answer" "$out/offline.log" ||
  { echo "web-test: offline the house ad did not fail closed" >&2; exit 1; }
updated=$(sed -n 's/^updated: //p' "$out/offline.log")
[[ "$updated" == "zabo-next, shown" ]] ||
  { echo "web-test: after a new build: ${updated:-nothing}" >&2; exit 1; }

# The drawn run above logged at the debug level every picture painted, read or made a texture:
# none from the game's first drop on, in play (a merge into a new kind waits for no picture) nor
# on the screens after it (the game's end, the result, the reward, the title, the store), and
# it told what the pictures kept ready hold before that drop.
grep -q "First drop of the game" "$out/run1.log" ||
  { echo "web-test: the drawn run told no drop" >&2; exit 1; }
awk '/First drop of the game/ { exit } /Pictures kept ready: / { told = 1 } END { exit !told }' \
  "$out/run1.log" || { echo "web-test: no pictures kept ready before the first drop" >&2; exit 1; }
if awk '/First drop of the game/ { dropped = 1 } dropped && /( the picture |Made the texture of )/' \
  "$out/run1.log" | grep . >&2; then
  echo "web-test: pictures made after the first drop" >&2
  exit 1
fi
echo "web-test: passed"

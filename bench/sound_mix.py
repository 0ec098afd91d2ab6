#!/usr/bin/env python3
"""What a player hears over one bot game, recorded and taken apart.

Usage: bench/sound_mix.py [BUILD_DIR] [--seed N] [--games N] [--display NN] [--keep FILE]
       bench/sound_mix.py [BUILD_DIR] --analyse FILE

The game runs in a real window (under its own Xvfb on display :NN, 58 unless given, when DISPLAY
is not set) with SDL's disk audio driver, which writes the mix the sound device is given to a
file at the pace of real time: 16-bit stereo at 44100 Hz, as the game opens it. The bot plays
games from the title (--autoplay --games N, 2 unless given; seed 5 unless given), each through the
game-over panel, the interstitial, the result screen and the reward dialog, back to the title.

The recording is then compared with the clips the build baked (BUILD_DIR/baked/*.wav, default
build/debug), by their spectra, in plain Python:
- tunes: every 1.2 s stretch of the low register (82 to 262 Hz: the bass and the chords, where no
  effect or jingle sounds) is matched against every stretch of the two tunes; it is named for the
  tune it matches best, or "quiet" when hardly anything sounds;
- effects: at every frame (46 ms) the rise of the upper register (262 to 3300 Hz) over the frame
  before is matched against the first 0.37 s of each merge chime and jingle; a clear match that
  beats every other clip is an event of that clip;
- the interstitial is the longest quiet stretch; after it the result jingle and the play tune must
  be heard before the title's tune comes back.
It prints the timeline and one verdict line per fact, and exits with 1 when one fails.
"""
import array
import cmath
import math
import os
import subprocess
import sys
import tempfile
import time
import wave

RATE = 44100
HIGH_RATE = RATE // 4  # upper register: 11025 Hz, frames of 1024 (93 ms), hop 512 (46 ms)
HIGH_N, HIGH_HOP = 1024, 512
LOW_STEP = 8  # low register: 1378 Hz, frames of 512 (0.37 s), hop 128 (93 ms)
LOW_N, LOW_HOP = 512, 128
HIGH_NOTES = range(60, 105)
LOW_NOTES = range(40, 61)
TEMPLATE_FRAMES = 8
TUNE_WINDOW = 13  # low frames: 1.2 s
MATCH = 0.8  # cosine that counts as a clear match of an effect
TUNES = ["PlayTheme", "MainTheme"]
EFFECTS = [f"Merge{k}" for k in range(2, 11)] + ["Watermelon", "Result", "Coin", "GameOver"]


def fft(values):
    """Iterative radix-2 FFT of a list whose length is a power of two."""
    n = len(values)
    out = list(values)
    j = 0
    for i in range(1, n):
        bit = n >> 1
        while j & bit:
            j ^= bit
            bit >>= 1
        j |= bit
        if i < j:
            out[i], out[j] = out[j], out[i]
    size = 2
    while size <= n:
        step = cmath.exp(-2j * math.pi / size)
        half = size // 2
        twiddles = [step ** k for k in range(half)]
        for start in range(0, n, size):
            for k in range(half):
                a = out[start + k]
                b = out[start + k + half] * twiddles[k]
                out[start + k] = a + b
                out[start + k + half] = a - b
        size *= 2
    return out


def box(signal, width):
    """Moving average of `width` samples (by running sums), the same length as the input."""
    out, total = [], 0.0
    for i, v in enumerate(signal):
        total += v
        if i >= width:
            total -= signal[i - width]
        out.append(total / width)
    return out


def registers(mono):
    """The mono mix at the two analysis rates: 11025 Hz and 1378 Hz (box filters before each
    decimation keep the folded-over sound well down)."""
    high = [sum(mono[i:i + 4]) / 4 for i in range(0, len(mono) - 3, 4)]
    low = high
    for _ in range(3):
        low = box(low, LOW_STEP)
    return high, low[::LOW_STEP]


def note_bins(n, rate, notes):
    """For each note, the FFT bins within half a semitone of it."""
    bins = []
    for note in notes:
        f = 440 * 2 ** ((note - 69) / 12)
        lo = max(1, int(f * 2 ** (-0.5 / 12) * n / rate))
        hi = max(lo, int(math.ceil(f * 2 ** (0.5 / 12) * n / rate)))
        bins.append(range(lo, hi + 1))
    return bins


def spectrogram(signal, n, hop, rate, notes):
    """Per frame, the largest magnitude within each note's bins (Hann window)."""
    window = [0.5 - 0.5 * math.cos(2 * math.pi * i / n) for i in range(n)]
    bins = note_bins(n, rate, notes)
    frames = []
    for start in range(0, len(signal) - n + 1, hop):
        spectrum = fft([signal[start + i] * window[i] for i in range(n)])
        magnitude = [abs(c) for c in spectrum[:n // 2]]
        frames.append([max(magnitude[b] for b in r) for r in bins])
    return frames


def analyse(mono):
    high, low = registers(mono)
    return (spectrogram(high, HIGH_N, HIGH_HOP, HIGH_RATE, HIGH_NOTES),
            spectrogram(low, LOW_N, LOW_HOP, RATE // 4 // LOW_STEP, LOW_NOTES))


def read_wav(path):
    with wave.open(path) as w:
        if w.getsampwidth() != 2 or w.getframerate() != RATE:
            raise SystemExit(f"{path}: expected 16-bit PCM at {RATE} Hz")
        channels = w.getnchannels()
        data = array.array("h", w.readframes(w.getnframes()))
    return mono_of(data, channels)


def mono_of(data, channels):
    if sys.byteorder != "little":
        data.byteswap()
    if channels == 1:
        return [v / 32768 for v in data]
    return [(a + b) / 65536 for a, b in zip(data[0::2], data[1::2])]


def cosine(a, b):
    dot = sum(x * y for x, y in zip(a, b))
    na = math.sqrt(sum(x * x for x in a))
    nb = math.sqrt(sum(y * y for y in b))
    return dot / (na * nb) if na > 0 and nb > 0 else 0.0


def flat(frames):
    return [v for frame in frames for v in frame]


def effect_events(high, templates):
    """(seconds, clip, match) for each clear match of an effect's onset."""
    scores = []
    for t in range(1, len(high) - TEMPLATE_FRAMES):
        before = high[t - 1]
        rise = flat([[max(0.0, v - b) for v, b in zip(high[t + k], before)]
                     for k in range(TEMPLATE_FRAMES)])
        best = max(((cosine(rise, shape), name) for name, shape in templates.items()))
        scores.append((t, best))
    events = []
    for i, (t, (score, name)) in enumerate(scores):
        if score < MATCH:
            continue
        neighbours = [s for s in scores[max(0, i - 2):i + 3]]
        if any(other[1][0] > score for other in neighbours):
            continue  # the same onset, seen better a frame away
        events.append((t * HIGH_HOP / HIGH_RATE, name, score))
    return events


def tune_profiles(low):
    """Sums of the low register over every window of TUNE_WINDOW frames."""
    return [[sum(col) for col in zip(*low[t:t + TUNE_WINDOW])]
            for t in range(0, len(low) - TUNE_WINDOW + 1)]


def tune_timeline(low, references, quiet):
    # `quiet`: the loudness of a window under which nothing is said to play
    """(seconds, tune or "quiet", match, the other tune's match) for each low-register window of
    the recording."""
    out = []
    for t, profile in enumerate(tune_profiles(low)):
        seconds = t * LOW_HOP / (RATE // 4 // LOW_STEP)
        if sum(profile) < quiet:
            out.append((seconds, "quiet", 0.0, 0.0))
            continue
        ranked = sorted(((max(cosine(profile, r) for r in refs), name)
                         for name, refs in references.items()), reverse=True)
        out.append((seconds, ranked[0][1], ranked[0][0], ranked[1][0]))
    return out


def segments(timeline):
    """Runs of one label: (start, end, label)."""
    runs = []
    step = LOW_HOP / (RATE // 4 // LOW_STEP)
    for seconds, label, *_ in timeline:
        if runs and runs[-1][2] == label:
            runs[-1][1] = seconds + step
        else:
            runs.append([seconds, seconds + step, label])
    return runs


def record(build, seed, games, display, path):
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=path)
    xvfb = None
    if "DISPLAY" not in os.environ:
        xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "540x960x24"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        env["DISPLAY"] = f":{display}"
        time.sleep(1)
    try:
        with tempfile.TemporaryDirectory() as data:
            run = subprocess.run([os.path.join(build, "src", "zabo"), "--autoplay", "--games", str(games),
                                  "--seed", str(seed), "--data-dir", data], env=env,
                                 capture_output=True, text=True, timeout=600)
        print("game:", run.stdout.strip().splitlines()[-1] if run.stdout.strip() else "(no line)")
        if run.returncode != 0:
            raise SystemExit(f"the game exited with {run.returncode}:\n{run.stderr[-2000:]}")
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()


def main(argv):
    build, seed, games, display, keep, given = "build/debug", 5, 2, 58, None, None
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--seed":
            seed = int(args.pop(0))
        elif a == "--games":
            games = int(args.pop(0))
        elif a == "--display":
            display = int(args.pop(0))
        elif a == "--keep":
            keep = args.pop(0)
        elif a == "--analyse":
            given = args.pop(0)
        else:
            build = a
    baked = os.path.join(build, "baked")

    path = given
    if not path:
        path = keep or tempfile.mkstemp(suffix=".raw")[1]
        record(build, seed, games, display, path)
    data = array.array("h")
    with open(path, "rb") as raw:
        data.frombytes(raw.read())
    if not keep and not given:
        os.remove(path)
    mono = mono_of(data, 2)
    print(f"recording: {len(mono) / RATE:.1f} s")

    templates, references = {}, {}
    for name in EFFECTS:
        clip = read_wav(os.path.join(baked, name + ".wav"))
        high, _ = analyse(clip + [0.0] * HIGH_N)
        templates[name] = flat(high[:TEMPLATE_FRAMES])
    for name in TUNES:
        tune = read_wav(os.path.join(baked, name + ".wav"))
        _, low = analyse(tune + tune[:RATE * 2])  # it loops: windows across the seam too
        references[name] = tune_profiles(low)

    high, low = analyse(mono)
    low_rate = RATE // 4 // LOW_STEP
    energy = [sum(frame) for frame in low]
    quiet = sorted(energy)[len(energy) // 2] * 0.05
    timeline = tune_timeline(low, references, quiet * TUNE_WINDOW)
    tunes = segments(timeline)
    events = effect_events(high, templates)
    # The music stops for an interstitial: runs of low-register frames with hardly anything in
    # them, each frame covering LOW_N samples from its start.
    ads, run = [], []
    for t, e in enumerate(energy + [float("inf")]):
        if e < quiet:
            run.append(t)
            continue
        if len(run) >= 3:
            ads.append((run[0] * LOW_HOP / low_rate, (run[-1] * LOW_HOP + LOW_N) / low_rate))
        run = []

    print("\ntunes (low register; each time is the start of a 1.2 s window named for its tune):")
    for start, end, label in tunes:
        print(f"  {start:6.1f} - {end:6.1f} s  {label}")
    print("\neffects (onsets matched against the baked clips):")
    for seconds, name, score in events:
        print(f"  {seconds:6.2f} s  {name:<10} match {score:.2f}")
    print("\nmusic stopped (interstitials):")
    for start, end in ads:
        print(f"  {start:6.2f} - {end:6.2f} s")

    merges = sorted({name for _, name, _ in events if name.startswith("Merge")},
                    key=lambda n: int(n[5:]))
    step = LOW_HOP / low_rate
    played = {name: sum(step for _, label, *_ in timeline if label == name) for name in TUNES}
    facts = [
        ("the play tune during the games", played["PlayTheme"] >= 10,
         f"{played['PlayTheme']:.1f} s of PlayTheme, {played['MainTheme']:.1f} s of MainTheme"),
        ("at least three merge pitches", len(merges) >= 3, ", ".join(merges) or "none"),
        ("an interstitial stopped the music", bool(ads), f"{len(ads)} time(s)"),
    ]
    for start, end in ads:
        title = min((s for s, label, *_ in timeline if label == "MainTheme" and s >= end),
                    default=float("inf"))
        jingle = [t for t, n, _ in events if n == "Result" and end - 0.3 <= t <= end + 1.5]
        facts.append((f"the result jingle after the ad at {end:.1f} s", bool(jingle),
                      f"at {jingle[0]:.2f} s" if jingle else "not heard"))
        # A window of the tune that lies almost wholly after the ad, before the title's tune.
        back = [(s, c, other) for s, label, c, other in timeline
                if label == "PlayTheme" and end - 0.2 <= s <= end + 1.0 and s < title]
        facts.append((f"the play tune again after the ad at {end:.1f} s", bool(back),
                      f"from {back[0][0]:.1f} s (match {back[0][1]:.3f}, the title's tune "
                      f"{back[0][2]:.3f}); the title's tune back from {title:.1f} s"
                      if back else "not heard"))
        coins = [t for t, n, _ in events if n == "Coin" and end <= t <= end + 4]
        facts.append((f"the coin jingle after the ad at {end:.1f} s", bool(coins),
                      f"at {coins[0]:.2f} s" if coins else "not heard"))

    print()
    for name, ok, detail in facts:
        print(f"{'PASS' if ok else 'FAIL'}  {name}: {detail}")
    return 0 if all(ok for _, ok, _ in facts) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

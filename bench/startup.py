#!/usr/bin/env python3
"""Start-up of the game against a bare SDL2 program, side by side in one run.

Usage: bench/startup.py [BUILD_DIR] [RUNS]      (default build/release, 15 runs)

Both programs say "First frame on screen" on standard error when their first frame has been
presented: the game when the title is up, the bare program (bench/bare/bare_sdl.cpp: a 540 x 960
window, Noto Sans CJK opened, one Japanese line drawn, one frame presented) when its line is.
Each is timed from just before its exec to that line, and its peak resident memory (VmHWM) is read
at that moment, while it still runs; then it is ended. They take turns, on SDL's offscreen video
driver and the dummy sound driver, with a data folder that has seen one earlier start (as a
player's has). The script prints the medians and the game's ratios to the bare program.
"""
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

LINE = "First frame on screen"


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    raise SystemExit(f"no VmHWM for process {pid}")


def measure(command, env, timeout=20):
    """Time from exec to the first-frame line, and the peak memory up to then."""
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True)
    try:
        deadline = start + timeout
        while time.perf_counter() < deadline:
            line = child.stderr.readline()
            if not line:
                raise SystemExit(f"{command[0]} ended before its first frame "
                                 f"(exit status {child.wait()})")
            if LINE in line:
                wall = time.perf_counter() - start
                return wall, peak_mib(child.pid)
        raise SystemExit(f"{command[0]}: no first frame within {timeout} s")
    finally:
        child.send_signal(signal.SIGKILL)
        child.wait()


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
               SDL_FRAMEBUFFER_ACCELERATION="0")
    with tempfile.TemporaryDirectory() as data:
        game = [os.path.join(build, "src", "zabo"), "--data-dir", data]
        bare = [os.path.join(build, "bench", "bare", "bare_sdl"), "--hold"]
        results = {"game": ([], []), "bare": ([], [])}
        measure(game, env)  # the first run fills the caches (font files, libraries)
        measure(bare, env)
        for _ in range(runs):
            for name, command in (("game", game), ("bare", bare)):
                wall, peak = measure(command, env)
                results[name][0].append(wall)
                results[name][1].append(peak)
    med = {k: (statistics.median(v[0]) * 1000, statistics.median(v[1])) for k, v in results.items()}
    for name in ("bare", "game"):
        print(f"{name}: {med[name][0]:.1f} ms to the first frame, {med[name][1]:.1f} MiB peak "
              f"(median of {runs})")
    print(f"ratio: time {med['game'][0] / med['bare'][0]:.2f}x, "
          f"peak memory {med['game'][1] / med['bare'][1]:.2f}x")


if __name__ == "__main__":
    main()

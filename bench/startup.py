#!/usr/bin/env python3
"""Start-up of the game against a bare SDL2 program, side by side in one run.

Usage: bench/startup.py [BUILD_DIR] [RUNS]      (default build/release, 15 runs)

The game runs `zabo --frames 2` (the window opens; the first frame only loads the title, which the
game does not present; the second frame draws and presents the title; the game quits) and the bare program (bench/bare/bare_sdl.cpp: a 540 x 960 window, Noto Sans CJK opened,
one Japanese line drawn, one frame presented) runs likewise, taking turns, on SDL's offscreen video
driver and the dummy sound driver. For each it prints the median wall time from exec to exit and
the median peak resident memory, then the game's ratios to the bare program. Both times include
quitting; the game's is therefore an upper bound of its time to the first presented title frame.
"""
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time


def measure(command, env):
    """Runs `command` in a child of a child so that its peak memory is read alone."""
    probe = (
        "import resource,subprocess,sys,time\n"
        "t=time.perf_counter()\n"
        "r=subprocess.run(sys.argv[1:],stdout=subprocess.DEVNULL,stderr=subprocess.DEVNULL)\n"
        "w=time.perf_counter()-t\n"
        "print(r.returncode,w,resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)\n"
    )
    out = subprocess.run([sys.executable, "-c", probe] + command, env=env, check=True,
                         stdout=subprocess.PIPE).stdout.decode().split()
    code, wall, peak_kib = int(out[0]), float(out[1]), int(out[2])
    if code != 0:
        raise SystemExit(f"{command[0]} exited with {code}")
    return wall, peak_kib / 1024


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
               SDL_FRAMEBUFFER_ACCELERATION="0")
    with tempfile.TemporaryDirectory() as data:
        game = [os.path.join(build, "src", "zabo"), "--frames", "2", "--data-dir", data,
                "--log-level", "error"]
        bare = [os.path.join(build, "bench", "bare", "bare_sdl")]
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
        print(f"{name}: {med[name][0]:.1f} ms to exit, {med[name][1]:.1f} MiB peak (median of {runs})")
    print(f"ratio: time {med['game'][0] / med['bare'][0]:.2f}x, "
          f"peak memory {med['game'][1] / med['bare'][1]:.2f}x")


if __name__ == "__main__":
    main()

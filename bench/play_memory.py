#!/usr/bin/env python3
"""Memory of the game over many windowed bot games, against the bare SDL2 program.

Usage: bench/play_memory.py [BUILD_DIR] [GAMES]      (default build/release, 20 games)

The game runs windowed on SDL's offscreen video driver and the dummy sound driver, with whatever
renderer it picks there by itself (SDL_FRAMEBUFFER_ACCELERATION is left to the game), playing
`--autoplay --games GAMES --seed 1` in a fresh data folder. Windowed frames are paced at 60 per
second, so a game takes about two minutes of real time. At each "Game N ended" line of its log the
process's resident memory (VmRSS) and its peak so far (VmHWM) are read from /proc. The bare
program (bench/bare/bare_sdl.cpp) runs five times in the same run, for the median of its peaks
(one start alone was seen anywhere from 13.6 to 14.7 MiB). Printed: the figures after each game,
the final peak against the peak after game 1 (flat means at most 1.10) and the final peak against
the bare program's.

"After game 1" is read when the title is back after it, that is once the game's own end has run
its course: its game over, results, ad and reward. The line that says a game ended comes at the
moment it stops, and the memory its end takes up arrives within a fraction of a second on either
side of that line, so a peak read there includes it in some runs and not in others. That reading
is printed too, with the final peak against it.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time


def status_mib(pid):
    """VmRSS and VmHWM of a live process, in MiB."""
    values = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0]) / 1024
    return values["VmRSS"], values["VmHWM"]


def bare_peak(build, env):
    """Peak resident memory of the bare program, read in a child of a child so it is its own."""
    probe = (
        "import resource,subprocess,sys\n"
        "r=subprocess.run(sys.argv[1:],stdout=subprocess.DEVNULL,stderr=subprocess.DEVNULL)\n"
        "print(r.returncode,resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)\n"
    )
    command = [os.path.join(build, "bench", "bare", "bare_sdl")]
    out = subprocess.run([sys.executable, "-c", probe] + command, env=env, check=True,
                         stdout=subprocess.PIPE).stdout.decode().split()
    if int(out[0]) != 0:
        raise SystemExit(f"{command[0]} exited with {out[0]}")
    return int(out[1]) / 1024


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    games = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    base = {k: v for k, v in os.environ.items() if k != "SDL_FRAMEBUFFER_ACCELERATION"}
    base.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    bare_env = dict(base, SDL_FRAMEBUFFER_ACCELERATION="0")
    bare = statistics.median(bare_peak(build, bare_env) for _ in range(5))
    print(f"bare: {bare:.1f} MiB peak (median of 5)", flush=True)

    ended = re.compile(r"Game (\d+) ended")
    title = re.compile(r"Start launch_count=")  # the house-ad check logs it as the title starts
    with tempfile.TemporaryDirectory() as data:
        command = [os.path.join(build, "src", "zabo"), "--autoplay", "--games", str(games),
                   "--seed", "1", "--data-dir", data]
        start = time.monotonic()
        game = subprocess.Popen(command, env=base, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, bufsize=1)
        after = []  # (game, rss, hwm) read at the end of each game
        first_over = None  # the peak once the title is back after game 1
        for line in game.stdout:
            if len(after) == 1 and first_over is None and title.search(line):
                try:
                    first_over = status_mib(game.pid)[1]
                except (FileNotFoundError, KeyError):
                    break
                print(f"title back after game 1: {first_over:6.1f} MiB peak so far", flush=True)
                continue
            m = ended.search(line)
            if not m:
                continue
            try:
                rss, hwm = status_mib(game.pid)
            except (FileNotFoundError, KeyError):
                break  # quit before it could be read
            after.append((int(m.group(1)), rss, hwm))
            print(f"game {m.group(1):>2}: {rss:6.1f} MiB resident, {hwm:6.1f} MiB peak so far "
                  f"({time.monotonic() - start:5.0f} s)", flush=True)
        code = game.wait()
    if code != 0:
        raise SystemExit(f"{command[0]} exited with {code}")
    if not after:
        raise SystemExit("no game ended")
    stopped, last = after[0][2], after[-1][2]
    first = first_over if first_over is not None else stopped
    print(f"peak after {len(after)} games {last:.1f} MiB; after game 1 {first:.1f} MiB: "
          f"{last / first:.3f}x; to the bare program {last / bare:.2f}x")
    print(f"(as game 1 stopped {stopped:.1f} MiB: {last / stopped:.3f}x)")


if __name__ == "__main__":
    main()

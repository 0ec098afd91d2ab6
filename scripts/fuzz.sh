#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer with the address and UB sanitizers), replays every
# input that once crashed a target, then fuzzes each target for a while from its seeds.
# Usage: scripts/fuzz.sh [SECONDS per target, default 10] [TARGET...]
# A crash leaves its input in build/fuzz/findings/<target>/ and fails the run; keep it in
# fuzz/crashes/<target>/ once fixed. fuzz/<target>.dict, where there is one, lists the tokens of
# the target's format for the mutations.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift $(($# > 0 ? 1 : 0))
targets=("$@")
if ((${#targets[@]} == 0)); then targets=(term_table item_catalogue save_values image_header); fi

scripts/setup.sh fuzz
bin=build/fuzz/fuzz
for t in "${targets[@]}"; do
  findings=build/fuzz/findings/$t
  work=build/fuzz/corpus/$t
  mkdir -p "$findings" "$work"
  # The log lines of bad inputs are expected by the thousand: stderr of the target is closed,
  # libFuzzer and the sanitizers still report.
  flags=(-close_fd_mask=2 -rss_limit_mb=2048 -timeout=60 -artifact_prefix="$findings/")
  if [[ -f fuzz/$t.dict ]]; then flags+=(-dict="fuzz/$t.dict"); fi
  if compgen -G "fuzz/crashes/$t/*" >/dev/null; then
    echo "fuzz: $t: replaying fuzz/crashes/$t"
    "$bin/$t" "${flags[@]}" -runs=1 fuzz/crashes/"$t"/*
  fi
  echo "fuzz: $t: ${seconds}s"
  "$bin/$t" "${flags[@]}" -max_total_time="$seconds" -print_final_stats=1 "$work" fuzz/corpus/"$t"
done

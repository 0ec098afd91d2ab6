#!/usr/bin/env bash
# Refuses a tree whose tracked files include a core dump or anything over 1 MB: every clone
# would carry it for good.
set -euo pipefail
cd "$(dirname "$0")/.."
limit=$((1024 * 1024))
bad=0
while IFS= read -r -d '' file; do
  name=${file##*/}
  if [[ $name == core || $name == core.[0-9]* || $name == vgcore.* ]]; then
    echo "check-tracked-files: $file looks like a core dump; remove it from git" >&2
    bad=1
  elif [[ -f $file ]] && (($(stat -c %s "$file") > limit)); then
    echo "check-tracked-files: $file is $(stat -c %s "$file") bytes, over 1 MB; keep it out of git" >&2
    bad=1
  fi
done < <(git ls-files -z)
exit "$bad"

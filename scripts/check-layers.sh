#!/usr/bin/env bash
# Fails when a source file includes a project header of a layer above its own.
# Every target sees the whole src folder, so the build alone would not notice.
# The layers, lowest first: platform, format, codes (the code editions and the
# names and sizes the calculators and the price files share), ui, then calc
# and cost side by side (the price records in cost know nothing of the
# screen), then shell; job (tarnveld-job: the sizing and the bill of calc
# over a job's CSV) sits on calc and cost and never includes the screens' kit;
# main.cpp, at the top, may include anything.
set -u
src="${1:-$(dirname "$0")/../src}"

allowed_for() {
  case "$1" in
    platform) echo "platform" ;;
    format) echo "platform format" ;;
    codes) echo "platform format codes" ;;
    ui) echo "platform format codes ui" ;;
    cost) echo "platform format codes cost" ;;
    calc) echo "platform format codes ui cost calc" ;;
    shell) echo "platform format codes ui cost calc shell" ;;
    job) echo "platform format codes cost calc job" ;;
    *) echo "" ;;
  esac
}

status=0
for dir in "$src"/*/; do
  layer=$(basename "$dir")
  allowed=$(allowed_for "$layer")
  if [ -z "$allowed" ]; then
    echo "unknown layer folder: src/$layer (add it to $(basename "$0"))" >&2
    status=1
    continue
  fi
  while IFS= read -r line; do
    file=${line%%:*}
    included=$(sed -n 's/.*#include "\([a-z_]*\)\/.*/\1/p' <<<"${line#*:}")
    [ -z "$included" ] && continue
    if [[ " $allowed " != *" $included "* ]]; then
      echo "${file#"$src"/} includes a header of the higher layer '$included': ${line#*:}" >&2
      status=1
    fi
  done < <(grep -rH '^#include "' "$dir" 2>/dev/null)
done
[ $status -eq 0 ] && echo "every include stays within its layer or below"
exit $status

#!/usr/bin/env bash
# Fails when a source file includes a project header of a layer above its own,
# or a calculator's folder includes another calculator's. Every target sees
# the whole src folder, so the build alone would not notice. The layers,
# lowest first: platform, format, codes (the code editions and the names and
# sizes the calculators and the price files share), cost (the price records,
# nothing of the screen), sizing (the pure engines: pipe and wire, conduit
# fill, motors, boxes, the bill), then ui, calc (the calculators' screens,
# one folder each) and shell; job (tarnveld-job) sits on sizing and cost and
# never includes the screens; main.cpp, at the top, may include anything.
set -u
src="${1:-$(dirname "$0")/../src}"

allowed_for() {
  case "$1" in
    platform) echo "platform" ;;
    format) echo "platform format" ;;
    codes) echo "platform format codes" ;;
    cost) echo "platform format codes cost" ;;
    sizing) echo "platform format codes cost sizing" ;;
    ui) echo "platform format codes ui" ;;
    calc) echo "platform format codes cost sizing ui calc" ;;
    shell) echo "platform format codes cost sizing ui calc shell" ;;
    job) echo "platform format codes cost sizing job" ;;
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
    # A calculator includes its own folder and the calculators' list, never
    # another calculator: the screens meet in shell.
    if [ "$layer" = calc ] && [ "$included" = calc ]; then
      own=$(sed -n 's|^calc/\([a-z_]*\)/.*|\1|p' <<<"${file#"$src"/}")
      other=$(sed -n 's/.*#include "calc\/\([a-z_]*\)\/.*/\1/p' <<<"${line#*:}")
      if [ -n "$other" ] && [ "$other" != "$own" ]; then
        echo "${file#"$src"/} includes the calculator '$other' of another folder: ${line#*:}" >&2
        status=1
      fi
    fi
  done < <(grep -rH '^#include "' "$dir" 2>/dev/null)
done
# Which edition is in force is the registry's business: outside the codes
# folder no line names one, so every rule is read from the edition's record.
while IFS= read -r line; do
  echo "${line%%:*} names an edition; read the edition's record instead: ${line#*:}" | sed "s|^$src/||" >&2
  status=1
done < <(grep -rHE 'CodeSet::k[A-Z0-9]' "$src" --include='*.cpp' --include='*.h' 2>/dev/null | grep -v "^$src/codes/")
[ $status -eq 0 ] && echo "every include stays within its layer or below"
exit $status

#!/usr/bin/env bash
# Every compile command of a build holds each of the given options.
#   check-compile-commands.sh compile_commands.json OPTION...
set -u
commands="$1"
shift
[ -s "$commands" ] || { echo "no compile commands in $commands" >&2; exit 1; }
status=0
total=$(grep -c '"command":' "$commands")
for option in "$@"; do
  missing=$(grep '"command":' "$commands" | grep -cv -e " $option " -e " $option\"")
  if [ "$missing" != 0 ]; then
    echo "$missing of $total compile commands lack $option:" >&2
    grep '"command":' "$commands" | grep -v -e " $option " -e " $option\"" | head -5 >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "all $total compile commands hold: $*"
exit $status

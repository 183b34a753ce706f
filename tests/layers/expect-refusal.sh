#!/usr/bin/env bash
# Runs the layer check on a tree that breaks a rule: passes only when the
# check fails and says why in the words given.
set -u
checker=$1 tree=$2 expected=$3
said=$("$checker" "$tree" 2>&1 >/dev/null)
status=$?
if [ $status -eq 0 ]; then
  echo "the layer check passed $tree" >&2
  exit 1
fi
if [[ "$said" != *"$expected"* ]]; then
  echo "the layer check refused $tree but said: $said" >&2
  exit 1
fi
echo "refused: $said"

#!/usr/bin/env bash
# A short libFuzzer run for the tests: a fixed number of inputs from a fixed
# seed, starting from the target's seeds (when it has any) in a fresh
# working corpus, so a run repeats exactly; a slow target stops after SECONDS
# instead. What it finds is kept beside the log in the build tree, never in
# the sources.
#   fuzz-briefly.sh TARGET SEEDS_FOLDER RUNS SECONDS [SEED]
set -eu
target="$1" seeds="$2" runs="$3" seconds="$4" seed="${5:-1}"
out="$(dirname "$target")/fuzz-briefly/$(basename "$target")"
rm -rf "$out"
mkdir -p "$out/corpus" "$out/found"
set -- "$out/corpus"
[ -d "$seeds" ] && set -- "$@" "$seeds"
# Addresses laid out the same each run, or libFuzzer's watch of comparisons
# of addresses makes two runs of one seed part ways.
same_layout=()
if command -v setarch >/dev/null && setarch "$(uname -m)" -R true 2>/dev/null; then
  same_layout=(setarch "$(uname -m)" -R)
fi
if ${same_layout[@]+"${same_layout[@]}"} "$target" -seed="$seed" -runs="$runs" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/found/" "$@" \
     >"$out/log" 2>&1; then
  grep -E '^stat::number_of_executed_units|^Done' "$out/log" || true
  exit 0
fi
tail -n 60 "$out/log" >&2
echo "$(basename "$target") failed with -seed=$seed: the input is in $out/found" >&2
exit 1

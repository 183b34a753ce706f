#!/usr/bin/env bash
# make fuzz: every libFuzzer target for a fixed time, then a long run of the
# key fuzzer through the whole program, in a temporary folder that holds
# small price files.
#   FUZZ_SECONDS  seconds per libFuzzer target (default 60)
#   FUZZ_KEYS     key presses for the key fuzzer (default 1000000)
#   FUZZ_SEED     the seed of every run (default: the date and time); a run
#                 with the same seed tries the same inputs: each libFuzzer
#                 target starts afresh from its seeds in tests/fuzz/seeds
#                 and is given -seed, derived from FUZZ_SEED
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds="${FUZZ_SECONDS:-60}"
keys="${FUZZ_KEYS:-1000000}"
seed="${FUZZ_SEED:-$(date +%Y%m%d%H%M%S)}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

command -v clang++ >/dev/null || { echo "Missing package: clang (install it with: apt-get install clang)" >&2; exit 1; }
(cd "$root" && cmake --preset fuzz >/dev/null)
cmake --build "$root/build-fuzz" -j "$jobs"

# libFuzzer's seed is an unsigned 32-bit number, and 0 asks it for a random one.
fuzzer_seed=$(( seed % 4294967295 + 1 ))
# The comparisons libFuzzer watches include some of addresses, which it then
# tries as input: with the addresses laid out at random each run, two runs
# of one seed part ways. Without that randomization they stay the same.
same_layout=()
if command -v setarch >/dev/null && setarch "$(uname -m)" -R true 2>/dev/null; then
  same_layout=(setarch "$(uname -m)" -R)
fi
echo "== seed $seed (libFuzzer -seed=$fuzzer_seed)"
status=0
for target in "$root"/build-fuzz/*_fuzz; do
  name=$(basename "$target")
  corpus="$root/build-fuzz/corpus/$name"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  seeds="$root/tests/fuzz/seeds/${name%_fuzz}"
  echo "== $name for $seconds s"
  if ! ${same_layout[@]+"${same_layout[@]}"} "$target" -seed="$fuzzer_seed" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$root/build-fuzz/$name-" "$corpus" $( [ -d "$seeds" ] && echo "$seeds" ) \
       2>"$root/build-fuzz/$name.log"; then
    echo "$name found a crash: see build-fuzz/$name.log and the build-fuzz/$name-crash-* file it names" >&2
    echo "  again: FUZZ_SEED=$seed make fuzz, or $target build-fuzz/$name-crash-*" >&2
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$root/build-fuzz/$name.log" || true
done

# The key fuzzer runs in the clang tree of the tests, the program's code
# under the sanitizers, configured from the preset make test configures it by.
tree=$(cd "$root" && realpath -m "${CLANG_TEST_BUILD:-build-test-clang}")
(cd "$root" && cmake --preset test-clang -B "$tree" >/dev/null)
cmake --build "$tree" -j "$jobs" --target key_fuzz tarnveld-prices
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# The comparator and the editor need price files: the examples.
(cd "$folder" && "$tree/tarnveld-prices" import "$root/examples/prices" >/dev/null)
echo "== key fuzzer: $keys key presses, seed $seed"
"$tree/key_fuzz" "$keys" "$seed" "$folder" || status=1
exit $status

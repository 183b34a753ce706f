#!/usr/bin/env bash
# Checks that the tools and libraries the chosen build needs are here, and
# names the Debian package of each one that is missing. Under CI, as root, it
# installs them.
#   check-deps.sh run     the program alone (make, make run)
#   check-deps.sh test    the program and every test (make test)
#   check-deps.sh bench   the program and the benchmarks (make bench)
#   check-deps.sh package the Debian package (make package)
set -u
what="${1:-run}"
missing=()
need_cmd() { command -v "$1" >/dev/null 2>&1 || missing+=("$2"); }
need_file() { [ -e "$1" ] || missing+=("$2"); }

need_cmd g++ g++
need_cmd cmake cmake
need_cmd make make
need_file /usr/include/ncursesw/ncurses.h libncurses-dev
case "$what" in
  test)
    need_file /usr/include/gtest/gtest.h libgtest-dev
    need_cmd tmux tmux
    ;;
  bench) need_file /usr/include/benchmark/benchmark.h libbenchmark-dev ;;
  package)
    need_cmd dpkg-shlibdeps dpkg-dev
    need_cmd gzip gzip
    ;;
  run) ;;
  *) echo "check-deps.sh: unknown build '$what' (run, test, bench or package)" >&2; exit 2 ;;
esac

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "${CI:-}" = "true" ] && [ "$(id -u)" = "0" ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing missing packages: ${missing[*]}"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" </dev/null && exit 0
fi
for p in "${missing[@]}"; do echo "Missing package: $p (install it with: apt-get install $p)" >&2; done
exit 1

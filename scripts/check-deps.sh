#!/usr/bin/env bash
# Checks that the tools and libraries the build needs are here; names the Debian
# package of each one that is missing. Under CI, as root, it installs them.
set -u
missing=()
need_cmd() { command -v "$1" >/dev/null 2>&1 || missing+=("$2"); }
need_file() { [ -e "$1" ] || missing+=("$2"); }

need_cmd g++ g++
need_cmd cmake cmake
need_cmd make make
need_cmd tmux tmux
need_file /usr/include/ncursesw/ncurses.h libncurses-dev
need_file /usr/include/gtest/gtest.h googletest
[ "${1:-}" = "bench" ] && need_file /usr/include/benchmark/benchmark.h libbenchmark-dev

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "${CI:-}" = "true" ] && [ "$(id -u)" = "0" ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing missing packages: ${missing[*]}"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" </dev/null && exit 0
fi
for p in "${missing[@]}"; do echo "Missing package: $p (install it with: apt-get install $p)" >&2; done
exit 1

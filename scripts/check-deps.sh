#!/usr/bin/env bash
# Checks that the tools the chosen build needs are here, and on Debian that
# the packages of the libraries are installed, naming the Debian package of
# each one that is missing. Under CI, as root, it installs them. Elsewhere
# CMake finds the libraries itself (curses with wide characters, GoogleTest,
# Google Benchmark) and says which one it did not find.
#   check-deps.sh run     the program alone (make, make run)
#   check-deps.sh test    the program, every test in a g++ and a clang build,
#                         the libFuzzer targets and the package (make test)
#   check-deps.sh fuzz    the libFuzzer targets and the key fuzzer (make fuzz)
#   check-deps.sh bench   the program and the benchmarks (make bench)
#   check-deps.sh package the Debian package (make package)
set -u
what="${1:-run}"
missing=()
need_cmd() { command -v "$1" >/dev/null 2>&1 || missing+=("$2"); }
# A library's Debian package, asked of dpkg where there is one.
need_pkg() {
  command -v dpkg-query >/dev/null 2>&1 || return 0
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed' || missing+=("$1")
}
# A tool that is needed where the package lists have it; elsewhere the check
# that uses it says it was left out.
need_listed_cmd() {
  command -v "$1" >/dev/null 2>&1 && return 0
  command -v apt-cache >/dev/null 2>&1 || return 0
  [ -n "$(apt-cache show --no-all-versions "$2" 2>/dev/null)" ] && missing+=("$2")
  return 0
}
# libFuzzer comes with clang's runtime libraries, a package of its own.
need_libfuzzer() {
  command -v clang++ >/dev/null 2>&1 || return 0
  local lib
  lib=$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a 2>/dev/null)
  if [ "$(uname -m)" = x86_64 ] && [ ! -e "$lib" ]; then
    local version
    version=$(clang++ -dumpversion 2>/dev/null | cut -d. -f1)
    missing+=("libclang-rt-${version:-14}-dev")
  fi
}

need_cmd g++ g++
need_cmd cmake cmake
need_cmd make make
need_pkg libncurses-dev
case "$what" in
  test)
    need_pkg libgtest-dev
    need_cmd tmux tmux
    need_cmd clang++ clang
    need_libfuzzer
    need_cmd dpkg-shlibdeps dpkg-dev
    need_cmd gzip gzip
    need_listed_cmd lintian lintian
    ;;
  fuzz)
    need_pkg libgtest-dev
    need_cmd clang++ clang
    need_libfuzzer
    ;;
  bench) need_pkg libbenchmark-dev ;;
  package)
    need_cmd dpkg-shlibdeps dpkg-dev
    need_cmd gzip gzip
    ;;
  run) ;;
  *) echo "check-deps.sh: unknown build '$what' (run, test, fuzz, bench or package)" >&2; exit 2 ;;
esac

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "${CI:-}" = "true" ] && [ "$(id -u)" = "0" ] && command -v apt-get >/dev/null 2>&1; then
  echo "Installing missing packages: ${missing[*]}"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" </dev/null && exit 0
fi
for p in "${missing[@]}"; do echo "Missing package: $p (install it with: apt-get install $p)" >&2; done
exit 1

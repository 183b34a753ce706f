#!/usr/bin/env bash
# The real binary's options, run without a terminal: exit statuses and first
# lines, and nothing written to the terminal.
#   check-command-line.sh BINARY VERSION   (the version the build was given)
set -u
bin="$1"
version="$2"
status=0
check() {  # name, expected status, expected first line of stdout, of stderr, args...
  local name="$1" want_status="$2" want_out="$3" want_err="$4"
  shift 4
  local out err got
  out=$(mktemp) err=$(mktemp)
  "$bin" "$@" </dev/null >"$out" 2>"$err"
  got=$?
  if [ "$got" != "$want_status" ]; then echo "$name: status $got, expected $want_status" >&2; status=1; fi
  if [ "$(head -n1 "$out")" != "$want_out" ]; then echo "$name: stdout began '$(head -n1 "$out")'" >&2; status=1; fi
  if [ "$(head -n1 "$err")" != "$want_err" ]; then echo "$name: stderr began '$(head -n1 "$err")'" >&2; status=1; fi
  if grep -q $'\033' "$out" "$err"; then echo "$name: wrote terminal control sequences" >&2; status=1; fi
  rm -f "$out" "$err"
}
check "--help" 0 "Usage: tarnveld [--help | --version]" "" --help
check "--version" 0 "tarnveld $version" "" --version
check "unknown option" 2 "" "tarnveld: unknown option '--bogus'" --bogus
check "an argument" 2 "" "tarnveld: takes no arguments, but was given 'x'" x
[ $status -eq 0 ] && echo "options answered as documented"
exit $status

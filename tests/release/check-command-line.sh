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
usage="Usage: tarnveld [--code TABLES] [--help | --version]"
check "--help" 0 "$usage" "" --help
check "--version" 0 "tarnveld $version" "" --version
check "-h" 0 "$usage" "" -h
check "-V" 0 "tarnveld $version" "" -V
check "the first option answered" 0 "tarnveld $version" "" --version --help
check "unknown option" 2 "" "tarnveld: unknown option '--bogus'" --bogus
check "an argument" 2 "" "tarnveld: takes no arguments, but was given 'x'" x
check "--code before --version" 0 "tarnveld $version" "" --code 2023 --version
check "--code without tables" 2 "" "tarnveld: option '--code' needs the code tables: 2023 or built-in" --code
# Accepted, the run goes on to the terminal, which is none here.
check "--code 2023" 1 "" "Not a supported video mode." --code 2023
check "--code built-in" 1 "" "Not a supported video mode." --code=built-in

err=$(mktemp)
# An unknown option: what was given, and where to look.
"$bin" --bogus </dev/null >/dev/null 2>"$err"
want=$'tarnveld: unknown option \'--bogus\'\nTry \'tarnveld --help\'.'
if [ "$(cat "$err")" != "$want" ]; then echo "--bogus: stderr was '$(cat "$err")'" >&2; status=1; fi

# Other tables: one line on stderr naming the accepted ones.
"$bin" --code 1999 </dev/null >/dev/null 2>"$err"
got=$?
want="tarnveld: unknown code tables '1999', expected 2023 or built-in"
if [ "$got" != 2 ]; then echo "--code 1999: status $got, expected 2" >&2; status=1; fi
if [ "$(cat "$err")" != "$want" ]; then echo "--code 1999: stderr was '$(cat "$err")'" >&2; status=1; fi

# An answer that cannot be written fails the run and says why.
for option in --help --version; do
  "$bin" "$option" </dev/null >/dev/full 2>"$err"
  got=$?
  want="tarnveld: cannot write to standard output: No space left on device"
  if [ "$got" = 0 ]; then echo "$option >/dev/full: status 0" >&2; status=1; fi
  if [ "$(cat "$err")" != "$want" ]; then echo "$option >/dev/full: stderr was '$(cat "$err")'" >&2; status=1; fi
done
rm -f "$err"
[ $status -eq 0 ] && echo "options answered as documented"
exit $status

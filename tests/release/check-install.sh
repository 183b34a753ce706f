#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what landed: the
# binaries, the gzipped manual pages, the README, the copyright file, the
# gzipped changelog and the example price files, and that the installed
# program answers --version with the version the build was given; then
# installs it again stripped (make install-strip) and checks that the
# programs hold no symbol table.
#   check-install.sh BUILD_FOLDER VERSION
set -eu
build="$1"
want_version="$2"
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr/local >/dev/null

status=0
expect() {
  if [ ! -e "$dest/usr/local/$1" ]; then
    echo "not installed: /usr/local/$1" >&2
    status=1
  fi
}
expect bin/tarnveld
expect share/man/man1/tarnveld.1.gz
expect share/man/man1/tarnveld-prices.1.gz
expect share/doc/tarnveld/README.md
expect share/doc/tarnveld/copyright
expect share/doc/tarnveld/changelog.gz
expect bin/tarnveld-prices
expect bin/tarnveld-job
expect share/man/man1/tarnveld-job.1.gz
expect share/tarnveld/examples/jobs/small-office.csv
expect share/tarnveld/examples/labor/labor.csv
for csv in wire.csv conduit.csv fittings.csv; do expect "share/tarnveld/examples/prices/$csv"; done
for page in tarnveld tarnveld-prices tarnveld-job; do
  gzip -t "$dest/usr/local/share/man/man1/$page.1.gz" || status=1
done
gzip -t "$dest/usr/local/share/doc/tarnveld/changelog.gz" || status=1

version=$("$dest/usr/local/bin/tarnveld" --version </dev/null)
if [ "$version" != "tarnveld $want_version" ]; then
  echo "the installed binary answered --version with '$version'" >&2
  status=1
fi
# The installed price tool works on the installed examples.
work=$(mktemp -d)
if ! (cd "$work" && "$dest/usr/local/bin/tarnveld-prices" import "$dest/usr/local/share/tarnveld/examples/prices" >/dev/null &&
      [ -s WIRE.DAT ] && [ -s CONDUIT.DAT ] && [ -s FITTINGS.DAT ]); then
  echo "the installed tarnveld-prices did not import the installed examples" >&2
  status=1
fi
# The installed job tool prices the installed example job from them.
if ! (cd "$work" && "$dest/usr/local/bin/tarnveld-job" size "$dest/usr/local/share/tarnveld/examples/jobs/small-office.csv" |
      grep -q '^Total,,,,[0-9]*\.[0-9][0-9],,,,[0-9]*\.[0-9][0-9],,,,,,,$'); then
  echo "the installed tarnveld-job did not price the installed example job" >&2
  status=1
fi
rm -rf "$work"
# Stripped, as make install-strip installs them.
stripped=$(mktemp -d)
DESTDIR="$stripped" cmake --install "$build" --prefix /usr/local --strip >/dev/null
for program in tarnveld tarnveld-prices tarnveld-job; do
  if readelf -S "$stripped/usr/local/bin/$program" | grep -q '\.symtab'; then
    echo "install --strip left the symbol table in $program" >&2
    status=1
  fi
done
rm -rf "$stripped"
[ $status -eq 0 ] && echo "installed and answering: $version"
exit $status

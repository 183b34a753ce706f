#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what landed: the
# binaries, the gzipped manual pages, the README and the example price files,
# and that the installed program answers --version.
set -eu
build="$1"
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
if [ -d "$(dirname "$0")/../../examples/prices" ]; then
  expect bin/tarnveld-prices
  for csv in wire.csv conduit.csv fittings.csv; do expect "share/tarnveld/examples/prices/$csv"; done
fi
for page in tarnveld tarnveld-prices; do
  gzip -t "$dest/usr/local/share/man/man1/$page.1.gz" || status=1
done

version=$("$dest/usr/local/bin/tarnveld" --version </dev/null)
if [ "$version" != "tarnveld 1.0.0" ]; then
  echo "the installed binary answered --version with '$version'" >&2
  status=1
fi
[ $status -eq 0 ] && echo "installed and answering: $version"
exit $status

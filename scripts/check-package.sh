#!/usr/bin/env bash
# Checks the Debian package that `make package` built: its name and version
# are the build's, its dependencies come from the binaries and hold no shared
# C++ runtime, it holds the three programs, their gzipped manual pages, the
# README, the copyright file and the changelog and the examples, lintian
# finds no error and no warning in it, and the programs it holds answer
# --version and import and price the examples. Without lintian installed
# (a system whose package lists do not have it) that check is left out,
# and said so.
#   check-package.sh PACKAGE_BUILD_FOLDER
set -eu
build="$1"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$(ls "$build"/tarnveld_"$version"_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { echo "no tarnveld_${version}_*.deb in $build" >&2; exit 1; }

status=0
fail() { echo "$(basename "$deb"): $*" >&2; status=1; }
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = tarnveld ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the build's is $version"
depends=$(field Depends)
case "$depends" in *libc6*) ;; *) fail "Depends names no libc6: '$depends'" ;; esac
case "$depends" in *libncursesw6*|*libtinfo6*) ;; *) fail "Depends names no curses: '$depends'" ;; esac
case "$depends" in *libstdc++*|*libgcc-s*) fail "Depends names the shared C++ runtime: '$depends'" ;; esac

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/tarnveld ./usr/bin/tarnveld-prices ./usr/bin/tarnveld-job \
            ./usr/share/man/man1/tarnveld.1.gz ./usr/share/man/man1/tarnveld-prices.1.gz \
            ./usr/share/man/man1/tarnveld-job.1.gz ./usr/share/tarnveld/examples/jobs/small-office.csv \
            ./usr/share/doc/tarnveld/README.md ./usr/share/doc/tarnveld/copyright \
            ./usr/share/doc/tarnveld/changelog.gz \
            ./usr/share/tarnveld/examples/prices/wire.csv ./usr/share/tarnveld/examples/prices/conduit.csv \
            ./usr/share/tarnveld/examples/prices/fittings.csv ./usr/share/tarnveld/examples/labor/labor.csv; do
  printf '%s\n' "$contents" | grep -qxF "$path" || fail "does not hold $path"
done

# Debian's own check of a package: every error and warning is a fault here.
# (As root it also says that root is not recommended, which is no finding.)
if command -v lintian >/dev/null 2>&1; then
  if ! findings=$(lintian --fail-on error,warning "$deb" 2>/dev/null); then
    fail "lintian found errors or warnings:"
    printf '%s\n' "$findings" | grep -E '^(E|W):' >&2
  fi
  checked_by="lintian finds no error or warning"
else
  echo "$(basename "$deb"): lintian is not installed, so the package was not checked by it (apt-get install lintian)" >&2
  checked_by="not checked by lintian"
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for page in tarnveld tarnveld-prices tarnveld-job; do
  gzip -t "$root/usr/share/man/man1/$page.1.gz" || fail "$page.1.gz is not gzip"
done
answer=$("$root/usr/bin/tarnveld" --version </dev/null) || fail "tarnveld --version failed"
[ "$answer" = "tarnveld $version" ] || fail "tarnveld --version answered '$answer'"
if ! (cd "$root" && ./usr/bin/tarnveld-prices import ./usr/share/tarnveld/examples/prices >/dev/null &&
      [ -s WIRE.DAT ] && [ -s CONDUIT.DAT ] && [ -s FITTINGS.DAT ]); then
  fail "its tarnveld-prices did not import its examples"
fi
if ! (cd "$root" && ./usr/bin/tarnveld-job size ./usr/share/tarnveld/examples/jobs/small-office.csv |
      grep -q '^Total,'); then
  fail "its tarnveld-job did not price its example job"
fi
[ $status -eq 0 ] && echo "$(basename "$deb"): version $version, depends on $depends, $checked_by, answers, imports and prices its example job"
exit $status

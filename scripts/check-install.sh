#!/usr/bin/env bash
# Checks what Quillon installs. Installs the build into a temporary prefix and compares the file
# list with the one below, validates the menu entry (desktop-file-validate) and the AppStream
# description (appstreamcli validate --no-net), and checks the icon's size and the described
# release. Then, unless --no-deb is given, builds the Debian package with cpack and checks that it
# holds the same files, and lists its contents (dpkg-deb -c) and its declared dependencies.
#
#   scripts/check-install.sh [--no-deb] [BUILD_DIR]     (BUILD_DIR defaults to build/)
set -euo pipefail
export LC_ALL=C  # one sort order for the file lists

deb=1
if [ "${1:-}" = --no-deb ]; then deb=0; shift; fi
build=$(cd "${1:-build}" && pwd)

# What an installation holds, below its prefix.
expected="bin/quillon
bin/quillon-trace
share/applications/org.quillon.quillon.desktop
share/icons/hicolor/256x256/apps/quillon.png
share/icons/hicolor/scalable/apps/quillon.svg
share/man/man1/quillon-trace.1.gz
share/man/man1/quillon.1.gz
share/metainfo/org.quillon.quillon.metainfo.xml
share/mime/packages/org.quillon.quillon.xml"

fail() { echo "check-install: $*" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/usr" > /dev/null
installed=$(cd "$tmp/usr" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$expected" ] || fail "installed files differ from the expected list:
$(diff <(echo "$expected") <(echo "$installed") || true)"
echo "Installed files are as expected."

desktop-file-validate "$tmp/usr/share/applications/org.quillon.quillon.desktop"
appstreamcli validate --no-net "$tmp/usr/share/metainfo/org.quillon.quillon.metainfo.xml"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
size=$(od -An -tu1 -j16 -N8 "$tmp/usr/share/icons/hicolor/256x256/apps/quillon.png" | tr -s ' ')
[ "$size" = " 0 0 1 0 0 0 1 0" ] || fail "the PNG icon is not 256x256 (header bytes:$size)"

# The newest release the software centre shows must be the version being installed.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
grep -q "<release version=\"$version\"" "$tmp/usr/share/metainfo/org.quillon.quillon.metainfo.xml" \
  || fail "the AppStream description has no release $version"

[ "$deb" = 1 ] || exit 0

(cd "$build" && cpack -G DEB > /dev/null)
package=$(ls -t "$build"/quillon_*.deb | head -n 1)
echo "Package: $package"
dpkg-deb -c "$package"
packaged=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
[ "$packaged" = "$expected" ] || fail "the package's files differ from the expected list:
$(diff <(echo "$expected") <(echo "$packaged") || true)"
depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6printsupport6 fonts-urw-base35 fonts-dejavu-core; do
  [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed"
done
echo "The package holds the expected files and dependencies."

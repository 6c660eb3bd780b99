#!/usr/bin/env bash
# Checks what Quillon installs. Installs the build into a temporary prefix and compares the file
# list with the one below, validates the menu entry (desktop-file-validate) and the AppStream
# description (appstreamcli validate --no-net), and checks the icon's size and the described
# release. Then, unless --no-deb is given, builds the Debian package with cpack and checks that it
# holds the same files, lists its contents (dpkg-deb -c) and its declared dependencies, and runs
# lintian on it where lintian is installed (lintian's overrides file says why each remaining
# message stays).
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
share/doc/quillon/changelog.gz
share/doc/quillon/copyright
share/icons/hicolor/128x128/apps/quillon.png
share/icons/hicolor/16x16/apps/quillon.png
share/icons/hicolor/22x22/apps/quillon.png
share/icons/hicolor/24x24/apps/quillon.png
share/icons/hicolor/256x256/apps/quillon.png
share/icons/hicolor/32x32/apps/quillon.png
share/icons/hicolor/48x48/apps/quillon.png
share/icons/hicolor/512x512/apps/quillon.png
share/icons/hicolor/64x64/apps/quillon.png
share/icons/hicolor/scalable/apps/quillon.svg
share/locale/de/LC_MESSAGES/quillon.qm
share/locale/es/LC_MESSAGES/quillon.qm
share/man/de/man1/quillon.1.gz
share/man/es/man1/quillon.1.gz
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
# A software centre lists the languages it finds catalogues for, as appstreamcli compose (Debian's
# appstream-compose, where it is installed) reads the installed tree: German and Spanish besides
# English, with the German keyword a search for "Umlaufbahn" finds.
if [ -x /usr/libexec/appstreamcli-compose ]; then
  appstreamcli compose --origin=check --prefix=/usr --result-root="$tmp/composed" "$tmp" > /dev/null
  catalog=$(zcat "$tmp"/composed/share/swcatalog/xml/check.xml.gz 2> /dev/null \
            || zcat "$tmp"/composed/usr/share/swcatalog/xml/check.xml.gz)
  for language in de es; do
    grep -q "<lang percentage=\"[0-9]*\">$language</lang>" <<< "$catalog" \
      || fail "the software centre would not list $language"
  done
  grep -q "<keyword>Umlaufbahn</keyword>" <<< "$catalog" || fail "no German keyword Umlaufbahn"
  echo "The software centre lists German and Spanish."
fi

# Each PNG icon is as large as the folder it lies in says. A PNG's width and height are the
# big-endian words at bytes 16 and 20.
for icon in "$tmp"/usr/share/icons/hicolor/*x*/apps/quillon.png; do
  side=$(basename "$(dirname "$(dirname "$icon")")")
  side=${side%x*}
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
  [ "$width $height" = "$side $side" ] || fail "$icon is ${width}x$height, not ${side}x$side"
done

# The newest release the software centre shows must be the version being installed.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
grep -q "<release version=\"$version\"" "$tmp/usr/share/metainfo/org.quillon.quillon.metainfo.xml" \
  || fail "the AppStream description has no release $version"
[[ "$(zcat "$tmp/usr/share/doc/quillon/changelog.gz" | sed -n 1p)" == "quillon ($version)"* ]] \
  || fail "the changelog's newest entry is not version $version"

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

if command -v lintian > /dev/null; then
  echo "lintian:"
  # Exits non-zero on errors; warnings are shown and must be explained in the overrides.
  lintian --info --display-info "$package"
  echo "lintian found no errors."
fi

#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are not installed yet; with --core only
# those the core needs (the lines marked core), for a build without Qt.
# A line is a package, then optionally "core" and "unless=COMMAND": a package with unless= is
# wanted only where that command is not on the path (node and npm may come from elsewhere).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
core_only=false
[ "${1:-}" = --core ] && core_only=true
missing=()
while read -r pkg marks; do
  case "$pkg" in '' | '#'*) continue ;; esac
  $core_only && [[ " $marks " != *" core "* ]] && continue
  if [[ " $marks " =~ \ unless=([^ ]+)\  ]] && command -v "${BASH_REMATCH[1]}" > /dev/null; then
    continue
  fi
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done < "$here/packages.txt"
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

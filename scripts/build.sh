#!/usr/bin/env bash
# Installs the missing packages, then configures and builds a preset: build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for package in $(grep -v '^#' packages.txt); do
  dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  root=()
  ((EUID == 0)) || root=(sudo)
  "${root[@]}" apt-get update
  "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

preset=$1
shift
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" ${1:+--target "$@"}

#!/usr/bin/env bash
# Renews the script reference; with --check, only fails when it is stale.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release tolvo-reference >/dev/null
if [[ ${1:-} != --check ]]; then
  build/release/bin/tolvo-reference >docs/api/classes.lua
elif ! build/release/bin/tolvo-reference | diff -u docs/api/classes.lua -; then
  echo "docs/api/classes.lua is stale: run scripts/reference.sh" >&2
  exit 1
fi

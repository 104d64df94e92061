#!/usr/bin/env bash
# Renews the script reference; with --check, only fails when it is stale.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release tolvo-reference >/dev/null
stale=0
for page in "classes.lua" "templates.md --templates"; do
  read -r file option <<<"$page"
  if [[ ${1:-} != --check ]]; then
    build/release/bin/tolvo-reference $option >"docs/api/$file"
  elif ! build/release/bin/tolvo-reference $option | diff -u "docs/api/$file" -; then
    echo "docs/api/$file is stale: run scripts/reference.sh" >&2
    stale=1
  fi
done
exit $stale

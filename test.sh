#!/usr/bin/env bash
# Builds the release preset and runs its tests. Arguments go to ctest: ./test.sh -L core
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release
ctest --preset release -j "$(nproc)" "$@"

#!/usr/bin/env bash
# Builds the programs, packs the sample game and plays it. Arguments go to the player, which runs in the packed
# game's folder, build/frontier: a relative path in them starts there.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release tolvo-pack tolvo-player
bin=$PWD/build/release/bin
"$bin/tolvo-pack" examples/frontier build/frontier
cd build/frontier
exec "$bin/tolvo-player" "$@"

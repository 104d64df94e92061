#!/usr/bin/env bash
# Builds the programs, generates and packs the sample game and plays it. Arguments go to the player, which runs in
# the packed game's folder, build/frontier: a relative path in them starts there. With no display it plays
# a few seconds without a window, and saves the last frame.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release frontier-generate tolvo-pack tolvo-player
bin=$PWD/build/release/bin
rm -rf build/frontier-source
"$bin/frontier-generate" examples/frontier build/frontier-source
"$bin/tolvo-pack" build/frontier-source build/frontier
cd build/frontier
if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} || " $* " == *" --help "* ]]; then
  exec "$bin/tolvo-player" "$@"
fi

# Of two values for one option, the player takes the later.
arguments=(-headless 1 -frames 120 -step 0.025 -capture frame.png "$@")
"$bin/tolvo-player" "${arguments[@]}"
for i in "${!arguments[@]}"; do
  [[ ${arguments[i]} != -capture ]] || capture=${arguments[i + 1]}
done
echo "There is no display. The last frame is in $(realpath "$capture")"

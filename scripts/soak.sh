#!/usr/bin/env bash
# Plays the sample game for many frames, rebooting after each stretch, and prints what the client held at each
# boot: heap, threads, descriptors, live GL objects and texture bytes. soak.sh [asan|release] [BOOTS] [FRAMES]
# runs 100 boots of 1,000 frames by default, and fails if threads, descriptors or GL objects grew once warm.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-release}
boots=${2:-100}
frames=${3:-1000}
scripts/build.sh "$preset" frontier-generate tolvo-scripttest >/dev/null
bin=$PWD/build/$preset/bin
game=$(mktemp -d)
trap 'rm -rf "$game"' EXIT
"$bin/frontier-generate" examples/frontier "$game" 160 >/dev/null
{
  echo "local SOAK_BOOTS, SOAK_FRAMES = $boots, $frames"
  cat scripts/soak/soak.lua
} >>"$game/lua/main.lua"
log=build/soak-$preset.log
status=0
# The per-thread caches of the C library would count as the heap.
GLIBC_TUNABLES=glibc.malloc.tcache_count=0 "$bin/tolvo-scripttest" "$game" -resolution 270,480 >"$log" 2>&1 || status=$?
grep '^soak:' "$log" || true
((status == 0)) || { tail -n 20 "$log"; echo "The soak failed; build/soak-$preset.log has all it printed." >&2; }
exit $status

#!/usr/bin/env bash
# Builds and starts the player. Arguments go to the player.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release tolvo-player
exec build/release/bin/tolvo-player "$@"

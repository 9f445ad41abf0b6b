#!/usr/bin/env bash
# Regenerates the 3D land's media committed in data/3DMedia/Data/Levels: the models with
# Blender (headless, factory settings, no add-ons or bundled assets), then the pictures and the
# level file with make_land_media. Every step is seeded: a second run writes the same files.
# Needs Blender (Debian package "blender") and a configured build folder (scripts/build).
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
build=${MORVEK_BUILD_DIR:-$top/build}
levels=$top/data/3DMedia/Data/Levels
cmake --build "$build" --target make_land_media render_land
mkdir -p "$levels"
blender --background --factory-startup --python "$top/tools/media3d/land/blender/make_models.py" \
  -- "$levels" >/dev/null
QT_QPA_PLATFORM=offscreen "$build/tools/make_land_media" "$levels"
echo "land media written to $levels"

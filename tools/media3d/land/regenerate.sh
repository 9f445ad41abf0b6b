#!/usr/bin/env bash
# Regenerates the 3D land's media committed in data/3DMedia/Data/Levels: the pictures and the
# level file with make_land_media, then the models with Blender (headless, factory settings, no
# add-ons or bundled assets), whose grass card is cut to the outline of the grass picture. Every step is seeded: a second run writes the same files.
# Needs Blender (Debian package "blender") and a configured build folder (scripts/build).
set -euo pipefail
top=$(cd "$(dirname "$0")/../../.." && pwd)
build=${MORVEK_BUILD_DIR:-$top/build}
levels=$top/data/3DMedia/Data/Levels
cmake --build "$build" --target make_land_media render_land
mkdir -p "$levels"
QT_QPA_PLATFORM=offscreen "$build/tools/make_land_media" "$levels"
blender --background --factory-startup --python "$top/tools/media3d/land/blender/make_models.py" \
  -- "$levels" >/dev/null
echo "land media written to $levels"

#!/usr/bin/env bash
# Installs what is missing, builds, and starts Morvek4Pro on the default data root.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
"$top/scripts/install-packages"
"$top/scripts/build"
build=${MORVEK_BUILD_DIR:-$top/build}
if [ -x "$build/bin/Morvek4Pro" ]; then
  exec "$build/bin/Morvek4Pro" "$@"
fi
echo "The program was not built: see the build output above." >&2
exit 1

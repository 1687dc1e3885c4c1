#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vektorbau: ./run.sh [file.vek]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja >/dev/null
cmake --build "$here/build" --target vektorbau vektorbau_help_pictures
exec "$here/build/vektorbau" "$@"

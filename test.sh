#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/deps.sh" tests
"$here/scripts/check-layers.sh"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S "$here" -B "$here/build" -G Ninja >/dev/null
cmake --build "$here/build" -j "$jobs"
(cd "$here/build" && ctest --output-on-failure)
# Once more in an order of chance: no test may lean on what another left behind.
seed=$(( (RANDOM << 15 | RANDOM) % 100000 + 1 ))
echo "Unit tests shuffled: --gtest_shuffle --gtest_random_seed=$seed"
(cd "$here/build" && ./vektorbau_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1)
"$here/scripts/install-check.sh" "$here/build"

# A second pass under the sanitizers catches what the plain run misses.
if [ "${VEK_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVEK_SANITIZE=ON >/dev/null
  cmake --build "$here/build-asan" -j "$jobs" --target vektorbau_tests
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1
  (cd "$here/build-asan" && ctest --output-on-failure)
fi

if [ -x "$here/fuzz/run.sh" ]; then
  "$here/fuzz/run.sh"
fi
echo "All tests passed."

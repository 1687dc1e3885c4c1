#!/usr/bin/env bash
# Builds the reader fuzz targets with clang and runs each briefly over its seed
# corpus, so that CI catches a crash. Longer runs: fuzz/run.sh -max_total_time=600
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-fuzz"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DVEK_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target vektorbau_fuzz_reader vektorbau_fuzz_macro vektorbau_fuzz_copyname
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
if [ $# -eq 0 ]; then set -- -runs=20000; fi
mkdir "$work/reader" "$work/macro" "$work/copyname"
"$build/vektorbau_fuzz_reader" "$@" -max_len=4096 -timeout=10 "$work/reader" "$here/fuzz/corpus" 2>&1 | tail -n 3
"$build/vektorbau_fuzz_macro" "$@" -max_len=4096 -timeout=10 "$work/macro" "$here/fuzz/corpus-macro" 2>&1 | tail -n 3
"$build/vektorbau_fuzz_copyname" "$@" -max_len=4096 -timeout=10 "$work/copyname" "$here/fuzz/corpus-copyname" 2>&1 | tail -n 3

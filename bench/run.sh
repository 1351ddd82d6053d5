#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree and runs each one (or those named).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-bench"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTVL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for f in "$here"/bench/bench_*.cpp; do [ -e "$f" ] && names+=("$(basename "$f" .cpp)"); done
fi
for n in "${names[@]}"; do
    echo "== $n"
    # The paint, start-up, download and export benchmarks use the toolkit and need a display.
    case "$n" in bench_paint | bench_startup | bench_download | bench_export) gui=1 ;; *) gui=0 ;; esac
    if [ "$gui" = 1 ] && [ -z "${DISPLAY:-}" ]; then
        xvfb-run -a -s "-screen 0 1920x1080x24" "$build/$n"
    else
        "$build/$n"
    fi
done

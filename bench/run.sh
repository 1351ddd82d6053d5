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
# Every benchmark runs to its end; the script fails when one of them could not run or missed a goal.
failed=()
for n in "${names[@]}"; do
    echo "== $n"
    # The paint, start-up, download and export benchmarks use the toolkit and need a display.
    case "$n" in bench_paint | bench_startup | bench_download | bench_export) gui=1 ;; *) gui=0 ;; esac
    status=0
    if [ "$gui" = 1 ] && [ -z "${DISPLAY:-}" ]; then
        xvfb-run -a -s "-screen 0 1920x1080x24" "$build/$n" || status=$?
    else
        "$build/$n" || status=$?
    fi
    [ "$status" = 0 ] || failed+=("$n (exit $status)")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "== failed or missed a goal: ${failed[*]}"
    exit 1
fi
echo "== every benchmark ran, every goal held"

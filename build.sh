#!/usr/bin/env bash
# Set-up and build entry of the project.
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh test   install what is missing, build, run every test (SANITIZE=1: ASan + UBSan build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cmd=${1:-}
case "$cmd" in run|test) ;; *) sed -n '3,4p' "$0"; exit 2 ;; esac

packages=(build-essential cmake pkg-config libwxgtk3.2-dev libgtk-3-dev libsqlite3-dev libboost-dev
          libcurl4-openssl-dev zlib1g-dev libpng-dev libgtest-dev libgmock-dev googletest xvfb xauth openbox locales
          tzdata)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
# The tests read and write numbers under a comma-decimal locale too.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "warning: could not generate de_DE.UTF-8"
fi

jobs=$(nproc)
if [ "${SANITIZE:-0}" = 1 ]; then
    build="$here/build-asan"; extra=(-DTVL_SANITIZE=ON -DTVL_BUILD_BENCH=OFF)
    export ASAN_OPTIONS=${ASAN_OPTIONS:-allocator_may_return_null=1:detect_leaks=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
else
    build="$here/build"; extra=()
fi
# TA-Lib's sources are fetched with npm pack and verified during configuration.
cmake -S "$here" -B "$build" "${extra[@]}" >/dev/null
cmake --build "$build" -j"$jobs"

if [ "$cmd" = run ]; then
    exec "$build/tavelor-evra"
fi
# Window tests start an X server of their own each (tests/support/with_display.sh).
ctest --test-dir "$build" -j"$jobs" --output-on-failure

#!/usr/bin/env bash
# Builds the libFuzzer target of the MetaStock readers with clang and runs it for a bounded time.
#   tests/plugins/msformat/fuzz/run_fuzz.sh [seconds]   (default 60)
# Needs clang (Debian: apt-get install clang). A crash leaves crash-* in the work folder;
# its bytes then go into a regression test in test_ct_ms_files.cpp.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../../.." && pwd)
seconds=${1:-60}
work=${FUZZ_WORK:-"$root/build-fuzz/msformat"}
mkdir -p "$work/corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root/plugins/msformat" -I"$root/core" \
    "$here/fuzz_ct_ms_files.cpp" "$root/plugins/msformat/ct_ms_files.cpp" -o "$work/fuzz_ct_ms_files"
# Seeds: one small valid file of each kind (selector byte first).
python3 - "$work/corpus" <<'PY'
import struct, sys, os
out = sys.argv[1]
def mbf(v):
    if v == 0: return b"\0\0\0\0"
    b = struct.pack("<f", v); i = struct.unpack("<I", b)[0]
    s, e, m = i >> 31, (i >> 23) & 0xFF, i & 0x7FFFFF
    return bytes([m & 0xFF, (m >> 8) & 0xFF, ((m >> 16) & 0x7F) | (s << 7), e + 2])
em = bytearray(192 * 2); em[0] = 1; em[192 + 2] = 1; em[192 + 11:192 + 14] = b"ABC"; em[192 + 60] = ord("D")
ma = bytearray(53 * 2); ma[0] = 1; ma[53] = 1; ma[53 + 4] = 7; ma[53 + 36:53 + 39] = b"XYZ"
xm = bytearray(150 * 2); xm[10] = 1; xm[150 + 1:150 + 2] = b"X"; xm[150 + 65] = 1; xm[150 + 66] = 1
rec = mbf(950131) + mbf(1) + mbf(2) + mbf(0.5) + mbf(1.5) + mbf(100) + mbf(0)
da = bytearray(28) + rec * 3; da[2] = 3
for name, sel, body in (("emaster", 0, em), ("master", 1, ma), ("xmaster", 2, xm), ("data", 3, b"\0" + da)):
    open(os.path.join(out, name), "wb").write(bytes([sel]) + bytes(body))
PY
cd "$work"
"$work/fuzz_ct_ms_files" -max_total_time="$seconds" -max_len=4096 -timeout=10 corpus

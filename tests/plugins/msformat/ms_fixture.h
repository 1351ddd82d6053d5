// Writes MetaStock folders byte by byte for the tests (and the benchmark): index files and
// data files with exactly the fields the reader looks at, everything else zero.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace msfixture {

/// Default of the count arguments: the number of entries or bars given.
constexpr long kAuto = -0x7FFFFFFF;

using Bytes = std::vector<unsigned char>;

/// IEEE single to Microsoft Binary Format single (b0 b1 b2 b3, b3 the exponent).
inline void putMbf(unsigned char* out, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const unsigned sign = bits >> 31, exponent = (bits >> 23) & 0xFF, mantissa = bits & 0x7FFFFF;
    if (exponent == 0 || exponent > 253) {  // zero or subnormal; the tests never write larger
        std::memset(out, 0, 4);
        return;
    }
    out[0] = mantissa & 0xFF;
    out[1] = (mantissa >> 8) & 0xFF;
    out[2] = static_cast<unsigned char>(((mantissa >> 16) & 0x7F) | (sign << 7));
    out[3] = static_cast<unsigned char>(exponent + 2);
}

inline void putU16(Bytes& b, std::size_t at, unsigned v)
{
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}

/// Raw text bytes (Windows-1252 as the files hold them), cut at width.
inline void putText(Bytes& b, std::size_t at, const std::string& text, std::size_t width)
{
    std::memcpy(b.data() + at, text.data(), std::min(text.size(), width));
}

struct Entry {
    std::string ticker;
    std::string name;
    unsigned fileNumber = 1;
    char period = 'D';
    unsigned fieldCount = 0;  ///< 0: the entry names no layout
    unsigned fieldBits = 0;   ///< EMASTER byte 7 / XMASTER byte 70
    unsigned fieldByte = 0;   ///< MASTER byte 4 when not 0 (else fieldCount); byte 3 stays 4 * fieldCount
};

/// EMASTER: 192-byte header (count at 0) and entries.
inline Bytes emaster(const std::vector<Entry>& entries, long count = kAuto)
{
    Bytes b(192 * (entries.size() + 1), 0);
    putU16(b, 0, count == kAuto ? unsigned(entries.size()) : unsigned(count));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t at = 192 * (i + 1);
        const Entry& e = entries[i];
        b[at + 2] = static_cast<unsigned char>(e.fileNumber);
        b[at + 6] = static_cast<unsigned char>(e.fieldCount);
        b[at + 7] = static_cast<unsigned char>(e.fieldBits);
        putText(b, at + 11, e.ticker, 21);
        putText(b, at + 32, e.name, 28);
        b[at + 60] = static_cast<unsigned char>(e.period);
    }
    return b;
}

/// MASTER: 53-byte header (signed count at 0) and space-padded entries.
inline Bytes master(const std::vector<Entry>& entries, long count = kAuto)
{
    Bytes b(53 * (entries.size() + 1), 0);
    putU16(b, 0, static_cast<unsigned>(count == kAuto ? long(entries.size()) : count) & 0xFFFF);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t at = 53 * (i + 1);
        const Entry& e = entries[i];
        b[at] = static_cast<unsigned char>(e.fileNumber);
        b[at + 3] = static_cast<unsigned char>(4 * e.fieldCount);
        b[at + 4] = static_cast<unsigned char>(e.fieldByte ? e.fieldByte : e.fieldCount);
        std::memset(b.data() + at + 7, ' ', 16);
        putText(b, at + 7, e.name, 26);
        b[at + 33] = static_cast<unsigned char>(e.period);
        std::memset(b.data() + at + 36, ' ', 14);
        putText(b, at + 36, e.ticker, 17);
    }
    return b;
}

/// XMASTER: 150-byte header (count at 10) and entries (file number at 65).
inline Bytes xmaster(const std::vector<Entry>& entries, long count = kAuto)
{
    Bytes b(150 * (entries.size() + 1), 0);
    putU16(b, 10, count == kAuto ? unsigned(entries.size()) : unsigned(count));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t at = 150 * (i + 1);
        const Entry& e = entries[i];
        putText(b, at + 1, e.ticker, 15);
        putText(b, at + 16, e.name, 46);
        b[at + 62] = static_cast<unsigned char>(e.period);
        putU16(b, at + 65, e.fileNumber);
        b[at + 70] = static_cast<unsigned char>(e.fieldBits);
    }
    return b;
}

struct Bar {
    float date = 0;  ///< YYMMDD or CYYMMDD
    float time = 0;  ///< HHMMSS, written only by layouts with a time field
    float open = 0, high = 0, low = 0, close = 0, volume = 0, openInterest = 0;
};

/// Field bits in record order (date, time, open, high, low, close, volume, open interest).
enum : unsigned { kDate = 1, kHigh = 2, kLow = 4, kClose = 8, kVolume = 16, kOpen = 32, kOi = 64, kTime = 128 };
constexpr unsigned kSevenFields = kDate | kOpen | kHigh | kLow | kClose | kVolume | kOi;

/// A data file: a header one record long (record count at 2) and one record per bar.
inline Bytes dataFile(const std::vector<Bar>& bars, unsigned mask = kSevenFields, long headerCount = kAuto)
{
    std::size_t fields = 0;
    for (unsigned m = mask; m; m >>= 1)
        fields += m & 1;
    const std::size_t rec = 4 * fields;
    Bytes b(rec * (bars.size() + 1), 0);
    putU16(b, 2, static_cast<unsigned>(headerCount == kAuto ? long(bars.size()) : headerCount) & 0xFFFF);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        unsigned char* p = b.data() + rec * (i + 1);
        const Bar& r = bars[i];
        const std::pair<unsigned, float> order[] = {{kDate, r.date},   {kTime, r.time},  {kOpen, r.open},
                                                    {kHigh, r.high},   {kLow, r.low},    {kClose, r.close},
                                                    {kVolume, r.volume}, {kOi, r.openInterest}};
        for (const auto& [bit, value] : order) {
            if (mask & bit) {
                putMbf(p, value);
                p += 4;
            }
        }
    }
    return b;
}

inline void writeFile(const std::filesystem::path& file, const Bytes& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace msfixture

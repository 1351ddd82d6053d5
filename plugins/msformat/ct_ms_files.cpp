#include "ct_ms_files.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <system_error>


namespace fs = std::filesystem;

namespace CtMsFiles {

namespace {

unsigned u16At(const unsigned char* p) { return unsigned(p[0]) | (unsigned(p[1]) << 8); }

constexpr std::size_t kEMasterSize = 192, kMasterSize = 53, kXMasterSize = 150;

// A text field runs from its offset up to the next field that is read (or the entry's end) and
// ends there at the latest when it holds no NUL; so a long ticker is read whole, and a text
// never runs into the period letter or the file number after it.
constexpr std::size_t kEMasterTicker = 11, kEMasterName = 32, kEMasterPeriod = 60;
constexpr std::size_t kMasterName = 7, kMasterPeriod = 33, kMasterTicker = 36;
constexpr std::size_t kXMasterTicker = 1, kXMasterName = 16, kXMasterPeriod = 62;

bool isTrailingSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f'; }

std::wstring trimRight(std::wstring s)
{
    std::size_t n = s.size();
    while (n > 0 && isTrailingSpace(s[n - 1]))
        --n;
    s.resize(n);
    return s;
}

// A field count that none of the layouts can have; layoutFromMask refuses it.
constexpr unsigned kUnusableMask = 0x100;

unsigned maskFromCount(unsigned count)
{
    if (count == 0)
        return 0;
    if (count < 5 || count > 8)
        return kUnusableMask | count;
    // The fields of a record come in a fixed order; a count of n means the first n of
    // date, high, low, close, volume, open, open interest, time.
    return (1u << count) - 1;
}

IndexEntry parseEMasterEntry(const unsigned char* e)
{
    IndexEntry r;
    r.fileNumber = e[2];
    r.ticker = textFrom1252(e + kEMasterTicker, kEMasterName - kEMasterTicker);
    r.name = textFrom1252(e + kEMasterName, kEMasterPeriod - kEMasterName);
    r.periodLetter = e[kEMasterPeriod];
    const unsigned count = e[6];
    const unsigned bits = e[7];
    // Byte 7 names the fields one by one; it is trusted only where it agrees with the count
    // and makes a layout. Otherwise the count decides, which for 7 fields (28-byte records)
    // is the standard layout.
    DataLayout layout;
    if (count != 0 && unsigned(std::popcount(bits)) == count && layoutFromMask(bits, layout))
        r.fieldMask = bits;
    else
        r.fieldMask = maskFromCount(count);
    // A count that makes no layout is taken as no layout given: the entry has no record length
    // to say otherwise, and the standard records read where refusing would leave no history.
    if (!layoutFromMask(r.fieldMask, layout))
        r.fieldMask = 0;
    return r;
}

IndexEntry parseMasterEntry(const unsigned char* e)
{
    IndexEntry r;
    r.fileNumber = e[0];
    r.name = trimRight(textFrom1252(e + kMasterName, kMasterPeriod - kMasterName));
    r.periodLetter = e[kMasterPeriod];
    r.ticker = trimRight(textFrom1252(e + kMasterTicker, kMasterSize - kMasterTicker));
    const unsigned recordLength = e[3];
    const unsigned count = e[4];
    r.fieldMask = maskFromCount(count);
    if (count != 0 && recordLength != 0 && recordLength != 4 * count)
        r.fieldMask = kUnusableMask | count;
    // A field count outside the defined ones beside a record length of 28 is the standard
    // 7-field layout; refusing it would drop a history that reads well.
    DataLayout layout;
    if (recordLength == 28 && !layoutFromMask(r.fieldMask, layout))
        r.fieldMask = kDefaultFieldMask;
    return r;
}

IndexEntry parseXMasterEntry(const unsigned char* e)
{
    IndexEntry r;
    r.ticker = textFrom1252(e + kXMasterTicker, kXMasterName - kXMasterTicker);
    r.name = textFrom1252(e + kXMasterName, kXMasterPeriod - kXMasterName);
    r.periodLetter = e[kXMasterPeriod];
    r.fileNumber = u16At(e + 65);
    // The entry has no record length to check the byte against: one that makes no layout
    // is taken as no layout given, the standard 28-byte records of 7 fields.
    DataLayout layout;
    r.fieldMask = layoutFromMask(e[70], layout) ? e[70] : 0;
    return r;
}

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned bytes map to the
// C1 controls of the same value, as the Windows conversion does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// A float that fits the digits of a date or time number; guards the integer conversion,
// which is undefined for NaN and out-of-range values.
bool toDigits(float value, long& out)
{
    if (!(value >= 0.0f && value < 1.0e8f))
        return false;
    out = long(double(value) + 0.5);
    return true;
}

bool equalsIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z')
            x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

std::size_t indexRecordSize(IndexKind kind)
{
    switch (kind) {
    case IndexKind::eEMaster: return kEMasterSize;
    case IndexKind::eMaster: return kMasterSize;
    case IndexKind::eXMaster: return kXMasterSize;
    }
    return kEMasterSize;
}

const char* indexFileName(IndexKind kind)
{
    switch (kind) {
    case IndexKind::eEMaster: return "EMASTER";
    case IndexKind::eMaster: return "MASTER";
    case IndexKind::eXMaster: return "XMASTER";
    }
    return "";
}

namespace {

long entryCount(IndexKind kind, const unsigned char* header)
{
    switch (kind) {
    case IndexKind::eEMaster: return long(u16At(header));
    case IndexKind::eMaster: return long(std::int16_t(u16At(header)));
    case IndexKind::eXMaster: return long(u16At(header + 10));
    }
    return 0;
}

} // namespace

int parseIndex(IndexKind kind, const unsigned char* data, std::size_t size, std::vector<IndexEntry>& out)
{
    const std::size_t rec = indexRecordSize(kind);
    if (data == nullptr || size < rec)
        return eUnknownError;
    const long count = entryCount(kind, data);
    for (long i = 0; i < count; ++i) {
        const std::size_t offset = std::size_t(i + 1) * rec;
        if (offset + rec > size)
            break;
        const unsigned char* e = data + offset;
        switch (kind) {
        case IndexKind::eEMaster: out.push_back(parseEMasterEntry(e)); break;
        case IndexKind::eMaster: out.push_back(parseMasterEntry(e)); break;
        case IndexKind::eXMaster: out.push_back(parseXMasterEntry(e)); break;
        }
    }
    return eNoError;
}

int readIndexFile(const fs::path& file, IndexKind kind, std::vector<IndexEntry>& out)
{
    std::FILE* fp = std::fopen(file.c_str(), "rb");
    if (!fp)
        return eUnknownError;
    const int rc = readIndex(fp, kind, out);
    std::fclose(fp);
    return rc;
}

int readIndex(std::FILE* fp, IndexKind kind, std::vector<IndexEntry>& out)
{
    const std::size_t rec = indexRecordSize(kind);
    std::vector<unsigned char> bytes(rec);
    if (std::fread(bytes.data(), 1, rec, fp) != rec)
        return eUnknownError;
    // The header's count bounds the read, so a huge stray file costs no more than a full index.
    const long count = entryCount(kind, bytes.data());
    if (count > 0) {
        std::size_t want = rec * std::size_t(count);
        // Nor more than the file holds, when the stream can tell.
        const long here = std::ftell(fp);
        if (here >= 0 && std::fseek(fp, 0, SEEK_END) == 0) {
            const long end = std::ftell(fp);
            std::fseek(fp, here, SEEK_SET);
            if (end >= here)
                want = std::min(want, std::size_t(end - here));
        }
        bytes.resize(rec + want);
        const std::size_t got = std::fread(bytes.data() + rec, 1, bytes.size() - rec, fp);
        bytes.resize(rec + got);
    }
    return parseIndex(kind, bytes.data(), bytes.size(), out);
}

bool mbfToFloat(const unsigned char* b, float& out)
{
    out = 0.0f;
    const unsigned exponent = b[3];
    if (exponent == 0)
        return true;
    if (exponent == 1)
        return false;  // below the single's normal range: read as 0
    const unsigned e = exponent - 2;
    const std::uint32_t bits = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8)
                               | (std::uint32_t((b[2] & 0x7Fu) | ((e & 1u) << 7)) << 16)
                               | (std::uint32_t((b[2] & 0x80u) | (e >> 1)) << 24);
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

bool dateFromNumber(float value, CalendarDate& out)
{
    long d;
    if (!toDigits(value, d))
        return false;
    int year = int(d / 10000), month = int((d % 10000) / 100), day = int(d % 100);
    // Both YYMMDD and CYYMMDD: century digit 1 stands for the 2000s.
    if (year < 1000)
        year += 1900;
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return false;
    out.year = year;
    out.month = month;
    out.day = day;
    return true;
}

bool timeFromNumber(float value, int& secondsOfDay)
{
    long t;
    if (!toDigits(value, t))
        return false;
    const long h = t / 10000, m = (t / 100) % 100, s = t % 100;
    if (h > 23 || m > 59 || s > 59)
        return false;
    secondsOfDay = int(h * 3600 + m * 60 + s);
    return true;
}

int periodFromLetter(unsigned char letter)
{
    switch (letter) {
    case 'I': return 60;
    case 'W': return 432000;
    case 'M': return 2629800;
    case 'Q': return 7889400;
    case 'Y': return 31557600;
    default: return 86400;
    }
}

std::wstring textFrom1252(const unsigned char* bytes, std::size_t width)
{
    std::wstring s;
    for (std::size_t i = 0; i < width && bytes[i] != 0; ++i) {
        const unsigned char c = bytes[i];
        s.push_back(c >= 0x80 && c <= 0x9F ? wchar_t(kCp1252High[c - 0x80]) : wchar_t(c));
    }
    return s;
}

std::string dataFileName(unsigned fileNumber)
{
    return "F" + std::to_string(fileNumber) + (fileNumber <= 255 ? ".DAT" : ".MWD");
}

fs::path findFile(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    fs::path exact = folder / name;
    if (fs::is_regular_file(exact, ec))
        return exact;
    // Folders copied from Windows keep whatever case their writer chose (f1.dat, Emaster).
    std::vector<fs::path> matches;
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path p = it->path();
        if (equalsIgnoringAsciiCase(p.filename().string(), name) && fs::is_regular_file(p, ec))
            matches.push_back(p);
        ec.clear();
    }
    if (matches.empty())
        return {};
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

std::string folderName(const fs::path& folder)
{
    std::error_code ec;
    fs::path p = fs::absolute(folder, ec);
    if (ec)
        p = folder;
    p = p.lexically_normal();
    while (!p.has_filename() && p.has_relative_path())
        p = p.parent_path();
    std::string name = p.filename().string();
    // A root has no last component; its path names the category so that it can be found.
    return name.empty() ? p.string() : name;
}

int readFolder(const fs::path& folder, FolderIndex& out)
{
    // An empty location is no folder (it would otherwise read the working directory).
    if (folder.empty())
        return eRequiredFilesNotFound;
    const fs::path emaster = findFile(folder, "EMASTER");
    const fs::path master = emaster.empty() ? findFile(folder, "MASTER") : fs::path();
    const fs::path xmaster = findFile(folder, "XMASTER");
    if (emaster.empty() && master.empty() && xmaster.empty())
        return eRequiredFilesNotFound;
    if (!emaster.empty())
        readIndexFile(emaster, IndexKind::eEMaster, out.entries);
    else if (!master.empty())
        readIndexFile(master, IndexKind::eMaster, out.entries);
    if (!xmaster.empty())
        readIndexFile(xmaster, IndexKind::eXMaster, out.entries);
    out.name = folderName(folder);
    return eNoError;
}

bool layoutFromMask(unsigned mask, DataLayout& out)
{
    if (mask == 0)
        mask = kDefaultFieldMask;
    const unsigned required = fDate | fHigh | fLow | fClose;
    const int fields = std::popcount(mask);
    if (mask > 0xFF || (mask & required) != required || fields < 5 || fields > 8)
        return false;
    DataLayout l;
    int offset = 0;
    auto place = [&](unsigned bit, int& field) {
        if (mask & bit) {
            field = offset;
            offset += 4;
        }
    };
    place(fDate, l.date);
    place(fTime, l.time);
    place(fOpen, l.open);
    place(fHigh, l.high);
    place(fLow, l.low);
    place(fClose, l.close);
    place(fVolume, l.volume);
    place(fOpenInterest, l.openInterest);
    l.recordSize = unsigned(offset);
    out = l;
    return true;
}

bool decodeRecord(const unsigned char* record, const DataLayout& layout, RawBar& out)
{
    if (!dateFromNumber(mbfValue(record + layout.date), out.date))
        return false;
    out.secondsOfDay = -1;
    if (layout.time >= 0 && !timeFromNumber(mbfValue(record + layout.time), out.secondsOfDay))
        return false;
    out.high = mbfValue(record + layout.high);
    out.low = mbfValue(record + layout.low);
    out.close = mbfValue(record + layout.close);
    // Without an open field a bar opens at its close, so it stays inside its own range.
    out.open = layout.open >= 0 ? mbfValue(record + layout.open) : out.close;
    out.volume = layout.volume >= 0 ? mbfValue(record + layout.volume) : 0.0f;
    out.openInterest = layout.openInterest >= 0 ? mbfValue(record + layout.openInterest) : 0.0f;
    return true;
}

std::uint64_t recordsToRead(const unsigned char* header, std::uint64_t recordsPresent)
{
    const std::uint64_t count = u16At(header + 2);
    // The count is 16 bits wide: a longer intraday file can only carry it wrapped (as the
    // number of records, or as the last record's number, one more). Such a file reads whole.
    if (recordsPresent > 0xFFFF
        && ((recordsPresent & 0xFFFF) == count || ((recordsPresent + 1) & 0xFFFF) == count))
        return recordsPresent;
    return std::min(count, recordsPresent);
}

DataFile::~DataFile()
{
    if (fp)
        std::fclose(fp);
}

int DataFile::open(const fs::path& file, const DataLayout& layout)
{
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) {
        open(nullptr, layout);
        return eFailedToOpenFile;
    }
    return open(stream, layout);
}

int DataFile::open(std::FILE* stream, const DataLayout& layout)
{
    if (fp)
        std::fclose(fp);
    fp = stream;
    count = done = 0;
    recordSize = layout.recordSize;
    if (!fp)
        return eFailedToOpenFile;
    std::vector<unsigned char> header(recordSize);
    off_t size = -1;
    if (std::fseek(fp, 0, SEEK_END) == 0) {
        size = ftello(fp);
        std::rewind(fp);
    }
    if (recordSize == 0 || size < 0 || std::fread(header.data(), 1, recordSize, fp) != recordSize) {
        std::fclose(fp);
        fp = nullptr;
        return eBadFormat;
    }
    const std::uint64_t bytes = std::uint64_t(size);
    const std::uint64_t present = bytes > recordSize ? (bytes - recordSize) / recordSize : 0;
    count = recordsToRead(header.data(), present);
    return eNoError;
}

std::size_t DataFile::readChunk(std::vector<unsigned char>& buffer, std::size_t maxRecords)
{
    if (!fp || done >= count)
        return 0;
    const std::size_t n = std::size_t(std::min<std::uint64_t>(maxRecords, count - done));
    buffer.resize(n * recordSize);
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), fp) / recordSize;
    done = got < n ? count : done + got;
    return got;
}

} // namespace CtMsFiles

// The byte-level MetaStock readers on bytes written by the fixture writer.
#include "ct_ms_files.h"
#include "ms_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

using namespace CtMsFiles;
namespace fs = std::filesystem;

// The last byte is the exponent and the top bit of the third byte the sign. For 0x20, 0x84 the
// mantissa is 1.25 and the exponent 132 - 129 = 3, which gives 1.25 * 8 = 10; 0xA0 only adds the
// sign. Exponent 0 means zero whatever the other bytes hold, while exponent 1 is refused.
TEST(MsMbf, ConvertsTheTableOfBytes)
{
    struct Case {
        unsigned char b[4];
        float value;
        bool ok;
    } cases[] = {
        {{0x00, 0x00, 0x00, 0x81}, 1.0f, true},   {{0x00, 0x00, 0x20, 0x84}, 10.0f, true},
        {{0x00, 0x00, 0xA0, 0x84}, -10.0f, true}, {{0x00, 0x00, 0x00, 0x00}, 0.0f, true},
        {{0x01, 0x02, 0x03, 0x00}, 0.0f, true},   {{0x12, 0x34, 0x56, 0x01}, 0.0f, false},
        {{0xFF, 0xFF, 0x7F, 0xFF}, std::numeric_limits<float>::max() / 2, true},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a converter that leaves the output alone is
        // noticed. A refused number must still set it to 0.
        float v = 123.0f;
        EXPECT_EQ(mbfToFloat(c.b, v), c.ok) << int(c.b[3]);
        EXPECT_EQ(v, c.value) << int(c.b[3]);
        EXPECT_FALSE(std::isnan(v));
    }
}

TEST(MsMbf, FixtureWriterRoundTrips)
{
    // The comparison is exact because both formats keep 23 mantissa bits: the writer only moves
    // the sign and adds 2 to the exponent, so nothing is rounded.
    for (float v : {1.0f, -1.0f, 0.5f, 123.456f, 950131.0f, 1050131.0f, 1.0e7f, -0.001f}) {
        unsigned char b[4];
        msfixture::putMbf(b, v);
        EXPECT_EQ(mbfValue(b), v);
    }
}

TEST(MsDates, DateNumbersGiveCalendarDates)
{
    // Short numbers count years from 1900: 1050131 is year 105, month 01, day 31, hence 2005.
    // Eight digits carry the full year; floats above 16777216 hold only even integers, so 20050130
    // is exact where 20050131 would not be. A fraction is dropped, 2000 is a leap year and 1999 is
    // not, and numbers that are negative, huge, infinite or not a number are refused.
    struct Case {
        float number;
        bool ok;
        int y, m, d;
    } cases[] = {
        {950131.0f, true, 1995, 1, 31},  {1050131.0f, true, 2005, 1, 31}, {1000229.0f, true, 2000, 2, 29},
        {950131.4f, true, 1995, 1, 31},  {20050130.0f, true, 2005, 1, 30},
        {990229.0f, false, 0, 0, 0},     {950132.0f, false, 0, 0, 0},     {951301.0f, false, 0, 0, 0},
        {950100.0f, false, 0, 0, 0},     {0.0f, false, 0, 0, 0},          {-950131.0f, false, 0, 0, 0},
        {1.0e9f, false, 0, 0, 0},        {std::numeric_limits<float>::quiet_NaN(), false, 0, 0, 0},
        {std::numeric_limits<float>::infinity(), false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CalendarDate d;
        ASSERT_EQ(dateFromNumber(c.number, d), c.ok) << c.number;
        // The date is compared only for accepted numbers; what a refused one leaves in d is not
        // laid down here.
        if (c.ok) {
            EXPECT_EQ(d.year, c.y) << c.number;
            EXPECT_EQ(d.month, c.m) << c.number;
            EXPECT_EQ(d.day, c.d) << c.number;
        }
    }
}

TEST(MsDates, TimeNumbersGiveSecondsOfTheDay)
{
    // The digits are HHMMSS: 93000 is 9:30:00, so 9 * 3600 + 30 * 60 = 34200. Hour 24, minute 60
    // (96000) and second 60 (93060) are refused rather than carried over.
    struct Case {
        float number;
        bool ok;
        int seconds;
    } cases[] = {{93000.0f, true, 34200}, {0.0f, true, 0},       {235959.0f, true, 86399},
                 {240000.0f, false, 0},   {96000.0f, false, 0},  {93060.0f, false, 0},
                 {-1.0f, false, 0}};
    for (const Case& c : cases) {
        // No valid time gives -7, so even the midnight case, which expects 0, fails if the result
        // is never written.
        int s = -7;
        ASSERT_EQ(timeFromNumber(c.number, s), c.ok) << c.number;
        if (c.ok)
            EXPECT_EQ(s, c.seconds) << c.number;
    }
}

TEST(MsPeriods, LettersGiveNativePeriods)
{
    // A week is 5 days of 86400 seconds. A year is 365.25 days, and the month and quarter are a
    // twelfth and a fourth of it. Letters are matched by case: 'w' gives the daily period, as does
    // a zero byte.
    const std::pair<unsigned char, int> cases[] = {{'I', 60},      {'D', 86400},      {'W', 432000},
                                                   {'M', 2629800}, {'Q', 7889400},    {'Y', 31557600},
                                                   {'d', 86400},   {'w', 86400},      {0, 86400}};
    for (const auto& [letter, period] : cases)
        EXPECT_EQ(periodFromLetter(letter), period) << letter;
}

TEST(MsText, ReadsWindows1252AndStopsAtNulOrFieldEnd)
{
    // 0x80 and 0x9F map to characters far from their byte value, while 0xE9 keeps its number. 0x81
    // has no character in Windows-1252 and comes through as U+0081 instead of being dropped.
    const unsigned char euro[] = {'A', 0x80, 0xE9, 0x9F, 0x81, 0};
    EXPECT_EQ(textFrom1252(euro, 6), std::wstring(L"A\u20AC\u00E9\u0178\u0081"));
    const unsigned char nul[] = {'A', 'B', 0, 'C'};
    EXPECT_EQ(textFrom1252(nul, 4), L"AB");
    // A field without its NUL ends at its width: a heap block of exactly that size lets the
    // address sanitizer catch any byte read beyond it.
    std::unique_ptr<unsigned char[]> full(new unsigned char[14]);
    std::memset(full.get(), 'X', 14);
    EXPECT_EQ(textFrom1252(full.get(), 14), std::wstring(14, L'X'));
}

TEST(MsFiles, DataFileNamesByNumber)
{
    // The extension changes between 255, the largest number one byte can hold, and 256.
    EXPECT_EQ(dataFileName(1), "F1.DAT");
    EXPECT_EQ(dataFileName(255), "F255.DAT");
    EXPECT_EQ(dataFileName(256), "F256.MWD");
    EXPECT_EQ(dataFileName(4000), "F4000.MWD");
}

TEST(MsFiles, FindsFilesWhateverTheirCase)
{
    tvltest::TempDir dir;
    msfixture::writeFile(dir.path() / "emaster", {1});
    msfixture::writeFile(dir.path() / "f1.dat", {1});
    msfixture::writeFile(dir.path() / "F2.dat", {1});
    fs::create_directory(dir.path() / "XMASTER");  // a folder of that name is no index file
    // The path returned carries the name as it is on disk, not as it was asked for, so that it can
    // be opened where case matters.
    EXPECT_EQ(findFile(dir.path(), "EMASTER"), dir.path() / "emaster");
    EXPECT_EQ(findFile(dir.path(), "F1.DAT"), dir.path() / "f1.dat");
    EXPECT_EQ(findFile(dir.path(), "F2.DAT"), dir.path() / "F2.dat");
    EXPECT_TRUE(findFile(dir.path(), "XMASTER").empty());
    EXPECT_TRUE(findFile(dir.path(), "MASTER").empty());
    // A folder that does not exist gives an empty path, just like a missing file.
    EXPECT_TRUE(findFile(dir.path() / "missing", "MASTER").empty());

    // The exact spelling wins over another case of it.
    msfixture::writeFile(dir.path() / "EMASTER", {2});
    // This needs a file system that tells case apart, where the write above makes a second file
    // beside emaster instead of replacing its content.
    EXPECT_EQ(findFile(dir.path(), "EMASTER"), dir.path() / "EMASTER");
}

TEST(MsFiles, FolderNames)
{
    // A trailing slash or "/." must not yield an empty name or a dot. The root has no last part
    // and stands for itself.
    EXPECT_EQ(folderName("/data/STOCKS"), "STOCKS");
    EXPECT_EQ(folderName("/data/STOCKS/"), "STOCKS");
    EXPECT_EQ(folderName("/data/STOCKS/./"), "STOCKS");
    EXPECT_EQ(folderName("/"), "/");
}

TEST(MsIndex, EMasterEntriesKeepTheirText)
{
    // The escapes are single Windows-1252 bytes as a real index holds them; the expected strings
    // below are the same letters as Unicode.
    const auto bytes = msfixture::emaster({{"ABC  ", "Abc Corp", 1, 'D'}, {"\xC4X", "N\xE4me", 17, 'W'}});
    std::vector<IndexEntry> out;
    ASSERT_EQ(parseIndex(IndexKind::eEMaster, bytes.data(), bytes.size(), out), eNoError);
    ASSERT_EQ(out.size(), 2u);
    // The trailing blanks belong to the ticker here, since the text ends at a NUL. MASTER texts
    // are padded with blanks and have to be trimmed instead.
    EXPECT_EQ(out[0].ticker, L"ABC  ");
    EXPECT_EQ(out[0].name, L"Abc Corp");
    EXPECT_EQ(out[0].fileNumber, 1u);
    EXPECT_EQ(out[0].periodLetter, 'D');
    // The entry gives no field count, and 0 stands for "no layout named".
    EXPECT_EQ(out[0].fieldMask, 0u);
    EXPECT_EQ(out[1].ticker, L"\u00C4X");
    EXPECT_EQ(out[1].name, L"N\u00E4me");
    EXPECT_EQ(out[1].fileNumber, 17u);
    EXPECT_EQ(out[1].periodLetter, 'W');
}

TEST(MsIndex, MasterEntriesAreTrimmedAtTheRight)
{
    // The writer fills the start of both text fields with blanks before it puts the text in, so
    // "XYZ" is followed by 11 of them. Only the right end is trimmed: the blank inside "Xyz Inc"
    // stays.
    const auto bytes = msfixture::master({{"XYZ", "Xyz Inc", 3, 'M'}});
    std::vector<IndexEntry> out;
    ASSERT_EQ(parseIndex(IndexKind::eMaster, bytes.data(), bytes.size(), out), eNoError);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].ticker, L"XYZ");
    EXPECT_EQ(out[0].name, L"Xyz Inc");
    EXPECT_EQ(out[0].fileNumber, 3u);
    EXPECT_EQ(out[0].periodLetter, 'M');
}

TEST(MsIndex, XMasterEntriesCarryWideFileNumbers)
{
    // 1234 needs both bytes of the file number; a reader taking only the low one would see 210.
    const auto bytes = msfixture::xmaster({{"LONGTICKER", "Long name of a security", 1234, 'D'}});
    std::vector<IndexEntry> out;
    ASSERT_EQ(parseIndex(IndexKind::eXMaster, bytes.data(), bytes.size(), out), eNoError);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].ticker, L"LONGTICKER");
    EXPECT_EQ(out[0].name, L"Long name of a security");
    EXPECT_EQ(out[0].fileNumber, 1234u);
}

TEST(MsIndex, TextFieldsEndAtTheirNulOrAtTheNextFieldRead)
{
    // Each text runs from its offset to the next field the reader uses: a text that fills that
    // space is read whole, one with a NUL ends there whatever follows it.
    struct Field {
        IndexKind kind;
        std::size_t at, end;  // the text's offset and the offset of the next field read
        bool ticker;
    } fields[] = {
        {IndexKind::eEMaster, 11, 32, true},  {IndexKind::eEMaster, 32, 60, false},
        {IndexKind::eMaster, 36, 53, true},   {IndexKind::eMaster, 7, 33, false},
        {IndexKind::eXMaster, 1, 16, true},   {IndexKind::eXMaster, 16, 62, false},
    };
    for (const Field& f : fields) {
        const std::size_t rec = indexRecordSize(f.kind);
        for (bool full : {true, false}) {
            // One header and one entry, nothing behind them: a text at the end of the entry, as
            // the MASTER ticker is, has no spare bytes to run into.
            msfixture::Bytes b(2 * rec, 0);
            // The entry count sits at offset 10 in an XMASTER and at 0 in the other two.
            msfixture::putU16(b, f.kind == IndexKind::eXMaster ? 10 : 0, 1);
            unsigned char* e = b.data() + rec;
            // Every byte of the entry set, so that a text that is not stopped runs on.
            std::memset(e, 'Z', rec);
            // The running alphabet makes a text that starts at the wrong offset or is cut short
            // differ from the expected one, which a single repeated letter would hide in part.
            std::string text(f.end - f.at, 'A');
            for (std::size_t i = 0; i < text.size(); ++i)
                text[i] = char('A' + i % 26);
            // The NUL goes in after three letters, and the copy below then writes just those three
            // so as not to cover it. The filler behind the NUL stays and shows up if reading goes
            // on.
            if (!full)
                e[f.at + 3] = 0;
            std::memcpy(e + f.at, text.data(), full ? text.size() : 3);
            std::vector<IndexEntry> out;
            ASSERT_EQ(parseIndex(f.kind, b.data(), b.size(), out), eNoError);
            ASSERT_EQ(out.size(), 1u);
            const std::wstring want(text.begin(), full ? text.end() : text.begin() + 3);
            EXPECT_EQ(f.ticker ? out[0].ticker : out[0].name, want)
                << indexFileName(f.kind) << " at " << f.at << (full ? " full" : " short");
            // The period byte still holds the filler, so the text written above has not spilled
            // into it; the parser passes the letter on without judging it.
            EXPECT_EQ(out[0].periodLetter, 'Z') << indexFileName(f.kind);
        }
    }
}

TEST(MsIndex, CountsAgainstTheEntriesPresent)
{
    // Two entries are present in each index built from this list, and the count in the header is
    // varied around that. Too large a count is capped at what is there, a smaller one is obeyed,
    // and -3 in a MASTER is read as signed and gives none, while 65535 in an XMASTER is just a
    // large count. Only a buffer shorter than the header, such as 149 bytes where 150 are needed,
    // is an error.
    const std::vector<msfixture::Entry> two = {{"A", "a", 1}, {"B", "b", 2}};
    struct Case {
        IndexKind kind;
        msfixture::Bytes bytes;
        int result;
        std::size_t entries;
    } cases[] = {
        {IndexKind::eEMaster, msfixture::emaster(two, 5), eNoError, 2},
        {IndexKind::eEMaster, msfixture::emaster(two, 1), eNoError, 1},
        {IndexKind::eEMaster, msfixture::emaster(two, 0), eNoError, 0},
        {IndexKind::eMaster, msfixture::master(two, -3), eNoError, 0},
        {IndexKind::eXMaster, msfixture::xmaster(two, 65535), eNoError, 2},
        {IndexKind::eXMaster, msfixture::Bytes(149, 0), eUnknownError, 0},
        {IndexKind::eMaster, msfixture::Bytes(), eUnknownError, 0},
    };
    for (Case& c : cases) {
        std::vector<IndexEntry> out;
        EXPECT_EQ(parseIndex(c.kind, c.bytes.data(), c.bytes.size(), out), c.result);
        EXPECT_EQ(out.size(), c.entries);
    }
    // An entry cut short ends the file; the whole ones before it stay.
    auto cut = msfixture::emaster(two);
    // 3 * 192 = 576 bytes become 575, so the second entry has 191 of its 192 bytes and is left
    // out.
    cut.resize(cut.size() - 1);
    std::vector<IndexEntry> out;
    EXPECT_EQ(parseIndex(IndexKind::eEMaster, cut.data(), cut.size(), out), eNoError);
    EXPECT_EQ(out.size(), 1u);
}

TEST(MsIndex, FieldMasksFromEachIndexKind)
{
    using namespace msfixture;
    // The numbers after the period are the field count, the field bits and the separate MASTER
    // byte 4. Without usable bits the count chooses the fields: 5 has no open, 6 adds it, 7 adds
    // open interest and 8 adds time. Bits are taken only if their number equals the count and they
    // form a layout: 0xFF has eight bits against a count of 6, so the count decides. An XMASTER
    // has no count, and bits that make no layout give 0.
    struct Case {
        IndexKind kind;
        Entry entry;
        unsigned mask;
    } cases[] = {
        {IndexKind::eMaster, {"A", "a", 1, 'D', 5}, kDate | kHigh | kLow | kClose | kVolume},
        {IndexKind::eMaster, {"A", "a", 1, 'D', 6}, kDate | kHigh | kLow | kClose | kVolume | kOpen},
        {IndexKind::eMaster, {"A", "a", 1, 'D', 7}, kSevenFields},
        {IndexKind::eMaster, {"A", "a", 1, 'I', 8}, kSevenFields | kTime},
        {IndexKind::eEMaster, {"A", "a", 1, 'D', 7}, kSevenFields},
        {IndexKind::eEMaster, {"A", "a", 1, 'I', 7, kSevenFields - kOi + kTime}, kSevenFields - kOi + kTime},
        {IndexKind::eEMaster, {"A", "a", 1, 'D', 6, 0xFF}, kSevenFields - kOi},  // bits disagree with count
        {IndexKind::eXMaster, {"A", "a", 300, 'I', 0, 0xFF}, 0xFF},
        {IndexKind::eXMaster, {"A", "a", 300, 'D'}, 0},
        // Layout bytes that make no layout: 28-byte records fall back to the 7 standard fields.
        {IndexKind::eEMaster, {"A", "a", 1, 'D', 7, 0xFD}, kSevenFields},  // seven bits, no high
        {IndexKind::eMaster, {"A", "a", 1, 'D', 7, 0, 0xE7}, kSevenFields},
        {IndexKind::eXMaster, {"A", "a", 300, 'D', 0, 0x03}, 0},
        {IndexKind::eXMaster, {"A", "a", 300, 'D', 0, 0x3E}, 0},            // no date
        // EMASTER has no record length beside its count: a count no layout has is none given.
        {IndexKind::eEMaster, {"A", "a", 1, 'D', 3}, 0},
        {IndexKind::eEMaster, {"A", "a", 1, 'D', 3, 0x07}, 0},
        {IndexKind::eEMaster, {"A", "a", 1, 'D', 9, 0xFF}, 0},
    };
    for (Case& c : cases) {
        Bytes b = c.kind == IndexKind::eMaster    ? master({c.entry})
                  : c.kind == IndexKind::eEMaster ? emaster({c.entry})
                                                  : xmaster({c.entry});
        std::vector<IndexEntry> out;
        ASSERT_EQ(parseIndex(c.kind, b.data(), b.size(), out), eNoError);
        ASSERT_EQ(out.size(), 1u);
        // Mask 0 is a valid answer, meaning that the entry names no layout; layoutFromMask turns
        // it into the seven standard fields.
        EXPECT_EQ(out[0].fieldMask, c.mask) << c.entry.fieldCount << " " << c.entry.fieldBits;
    }
    // A count that no layout has is kept as unusable rather than guessed at.
    Bytes b = master({{"A", "a", 1, 'D', 3}});
    std::vector<IndexEntry> out;
    parseIndex(IndexKind::eMaster, b.data(), b.size(), out);
    DataLayout l;
    // Mask 0 would be accepted here, so the parser must have returned something else. MASTER also
    // stores the record length, here 12 bytes, and reading such a file as 28-byte records would
    // give wrong bars.
    EXPECT_FALSE(layoutFromMask(out.at(0).fieldMask, l));
}

TEST(MsData, LayoutsFromFieldMasks)
{
    using namespace msfixture;
    // The same object is filled again and again, so each call has to reset the offsets of fields
    // that its mask lacks: open is 4 at first and must be -1 after the second call.
    DataLayout l;
    ASSERT_TRUE(layoutFromMask(0, l));  // no count in the entry: 28-byte records of 7 fields
    EXPECT_EQ(l.recordSize, 28u);
    EXPECT_EQ(l.date, 0);
    EXPECT_EQ(l.open, 4);
    EXPECT_EQ(l.high, 8);
    EXPECT_EQ(l.low, 12);
    EXPECT_EQ(l.close, 16);
    EXPECT_EQ(l.volume, 20);
    EXPECT_EQ(l.openInterest, 24);
    EXPECT_EQ(l.time, -1);

    // Offsets follow the record order with 4 bytes a field and no gaps: without an open the high
    // moves up from 8 to 4, and five fields make 20 bytes.
    ASSERT_TRUE(layoutFromMask(kDate | kHigh | kLow | kClose | kVolume, l));
    EXPECT_EQ(l.recordSize, 20u);
    EXPECT_EQ(l.open, -1);
    EXPECT_EQ(l.high, 4);
    EXPECT_EQ(l.volume, 16);

    // Time comes right after the date, although it has the highest bit, and pushes every later
    // field back by 4.
    ASSERT_TRUE(layoutFromMask(0xFF, l));
    EXPECT_EQ(l.recordSize, 32u);
    EXPECT_EQ(l.time, 4);
    EXPECT_EQ(l.open, 8);
    EXPECT_EQ(l.openInterest, 28);

    // In turn these lack the volume, the date and the low; the last has a bit above the eight that
    // name fields. Open, time and open interest are the fields a layout can do without.
    for (unsigned bad : {kDate | kHigh | kLow | kClose, kHigh | kLow | kClose | kVolume | kOpen,
                         kDate | kHigh | kClose | kVolume | kOpen, 0x103u})
        EXPECT_FALSE(layoutFromMask(bad, l)) << bad;
}

TEST(MsData, DecodesRecordsOfEachLayout)
{
    using namespace msfixture;
    // Each field has its own value, so a mix-up of two offsets cannot go unseen.
    const Bar bar{950131, 93000, 10, 12, 9, 11, 5000, 70};
    struct Case {
        unsigned mask;
        float open, volume, openInterest;
        int seconds;
    } cases[] = {
        {kSevenFields, 10, 5000, 70, -1},
        {kDate | kHigh | kLow | kClose | kVolume, 11, 5000, 0, -1},  // no open: the close
        {kSevenFields - kOi, 10, 5000, 0, -1},
        {0xFF, 10, 5000, 70, 34200},
    };
    for (const Case& c : cases) {
        // The data file starts with a header as long as one record, so the first bar lies at
        // recordSize.
        const Bytes b = dataFile({bar}, c.mask);
        DataLayout l;
        ASSERT_TRUE(layoutFromMask(c.mask, l));
        RawBar r;
        ASSERT_TRUE(decodeRecord(b.data() + l.recordSize, l, r)) << c.mask;
        EXPECT_EQ(r.date.year, 1995);
        // -1 marks a layout without a time field; 0 would mean midnight.
        EXPECT_EQ(r.secondsOfDay, c.seconds);
        EXPECT_EQ(r.open, c.open);
        EXPECT_EQ(r.high, 12);
        EXPECT_EQ(r.low, 9);
        EXPECT_EQ(r.close, 11);
        EXPECT_EQ(r.volume, c.volume);
        EXPECT_EQ(r.openInterest, c.openInterest);
    }
    DataLayout l;
    layoutFromMask(0xFF, l);
    RawBar r;
    // With all eight fields a record, and so the header too, is 32 bytes long. February 31 here
    // and hour 25 below each make the whole record unusable, though the prices are fine.
    const Bytes badDate = dataFile({{950231, 93000, 1, 1, 1, 1}}, 0xFF);
    EXPECT_FALSE(decodeRecord(badDate.data() + 32, l, r));
    const Bytes badTime = dataFile({{950131, 250000, 1, 1, 1, 1}}, 0xFF);
    EXPECT_FALSE(decodeRecord(badTime.data() + 32, l, r));
}

TEST(MsData, RecordsToReadFromHeaderAndFileSize)
{
    // As a rule the smaller of the header's count and the records present is read. The count has
    // only 16 bits: 1000000 records leave 16960 in it, or 16961 if the header is counted as well,
    // and both must be recognised as a wrapped count and give all records. 7 fits neither, so it
    // is taken at its word.
    struct Case {
        unsigned headerCount;
        std::uint64_t present, expected;
    } cases[] = {
        {10, 9, 9},   {10, 10, 10},  {10, 11, 10}, {0, 5, 0}, {0xFFFF, 0, 0},
        {(1000000 + 1) & 0xFFFF, 1000000, 1000000},  // 16-bit count wrapped by a long file
        {1000000 & 0xFFFF, 1000000, 1000000},
        {7, 1000000, 7},
    };
    for (const Case& c : cases) {
        unsigned char header[28] = {};
        // The count is stored low byte first at offsets 2 and 3; the rest of the header stays
        // zero.
        header[2] = c.headerCount & 0xFF;
        header[3] = (c.headerCount >> 8) & 0xFF;
        EXPECT_EQ(recordsToRead(header, c.present), c.expected) << c.headerCount << " " << c.present;
    }
}

TEST(MsData, DataFilesReadInChunksAndStopAtTheirEnd)
{
    tvltest::TempDir dir;
    std::vector<msfixture::Bar> bars;
    for (int i = 1; i <= 9; ++i)
        bars.push_back({float(950100 + i), 0, 1, 2, 0.5f, float(i), 100});
    // The header says 10 for 9 bars, one more than there are, as if it counted itself as a record.
    auto bytes = msfixture::dataFile(bars, msfixture::kSevenFields, 10);
    bytes.resize(bytes.size() - 3);  // the last record cut short
    msfixture::writeFile(dir.path() / "F1.DAT", bytes);

    DataLayout l;
    layoutFromMask(0, l);
    DataFile f;
    ASSERT_EQ(f.open(dir.path() / "F1.DAT", l), eNoError);
    // The file has 10 * 28 - 3 = 277 bytes. Behind the header 249 are left, which is 8 whole
    // records and 25 bytes of a ninth that is not counted.
    EXPECT_EQ(f.recordCount(), 8u);
    std::vector<unsigned char> buf;
    EXPECT_EQ(f.readChunk(buf, 5), 5u);
    // The last chunk is short, and the 0 after it is what ends a reading loop.
    EXPECT_EQ(f.readChunk(buf, 5), 3u);
    EXPECT_EQ(f.readChunk(buf, 5), 0u);

    msfixture::writeFile(dir.path() / "F2.DAT", msfixture::Bytes(27, 0));
    // 27 bytes cannot hold even the 28-byte header. That is a different error from a file that is
    // not there, and the same object is opened again without being closed first.
    EXPECT_EQ(f.open(dir.path() / "F2.DAT", l), eBadFormat);
    EXPECT_EQ(f.open(dir.path() / "F3.DAT", l), eFailedToOpenFile);
}

TEST(MsFolder, ReadsIndexFilesInOrder)
{
    tvltest::TempDir dir;
    const fs::path folder = dir.path() / "STOCKS";
    fs::create_directory(folder);
    FolderIndex idx;
    // The folder exists but is empty: with no index file at all it is not a MetaStock folder.
    EXPECT_EQ(readFolder(folder, idx), eRequiredFilesNotFound);

    msfixture::writeFile(folder / "MASTER", msfixture::master({{"M", "m", 1}}));
    msfixture::writeFile(folder / "EMASTER", msfixture::emaster({{"E", "e", 2}}));
    msfixture::writeFile(folder / "xmaster", msfixture::xmaster({{"X", "x", 300}}));
    // Starts from an empty index, so nothing left by the failed call above can count towards the
    // entries.
    idx = {};
    ASSERT_EQ(readFolder(folder, idx), eNoError);
    EXPECT_EQ(idx.name, "STOCKS");
    ASSERT_EQ(idx.entries.size(), 2u);  // MASTER is read only without an EMASTER
    EXPECT_EQ(idx.entries[0].ticker, L"E");
    // XMASTER adds to the entries of the other index instead of replacing them, and comes after
    // them. Its file is written in lower case and is still found.
    EXPECT_EQ(idx.entries[1].ticker, L"X");

    // Unreadable index files add nothing but do not fail the folder.
    const fs::path bad = dir.path() / "BAD";
    fs::create_directory(bad);
    // 10 bytes are less than the 192-byte header, so parsing this index fails. The folder still
    // counts as one because the file exists.
    msfixture::writeFile(bad / "EMASTER", msfixture::Bytes(10, 0xFF));
    idx = {};
    EXPECT_EQ(readFolder(bad, idx), eNoError);
    EXPECT_TRUE(idx.entries.empty());
    EXPECT_EQ(idx.name, "BAD");
}

TEST(MsGarbage, RandomBytesNeverReadOutOfBounds)
{
    // Out-of-bounds reads themselves show under the sanitizer; here every result must describe
    // only bytes that were there.
    std::mt19937 rng(12345);
    // The generator has a fixed seed and its sequence is set by the C++ standard, so these counts
    // are the same on every run and a failure can be repeated.
    int layouts = 0, records = 0;
    for (int round = 0; round < 300; ++round) {
        // From 0 to 1999 bytes: some buffers are shorter than a header, others hold up to 9
        // EMASTER, 12 XMASTER or 36 MASTER entries.
        const std::size_t size = rng() % 2000;
        std::vector<unsigned char> bytes(size);
        for (auto& b : bytes)
            b = static_cast<unsigned char>(rng());
        for (IndexKind kind : {IndexKind::eEMaster, IndexKind::eMaster, IndexKind::eXMaster}) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", index " << indexFileName(kind));
            const std::size_t rec = indexRecordSize(kind);
            std::vector<IndexEntry> out;
            const int rc = parseIndex(kind, bytes.data(), bytes.size(), out);
            // Noise is no error as such; the length of the header alone decides the result.
            EXPECT_EQ(rc, size < rec ? int(eUnknownError) : int(eNoError));
            // Whole entries only, after the header.
            EXPECT_LE(out.size(), size < rec ? 0 : size / rec - 1);
            for (const IndexEntry& e : out) {
                // Each byte gives at most one character, so a text longer than a record must have
                // been read from beyond it.
                EXPECT_LE(e.ticker.size(), rec);
                EXPECT_LE(e.name.size(), rec);
                DataLayout l;
                if (!layoutFromMask(e.fieldMask, l))
                    continue;
                ++layouts;
                // Every field the layout names lies inside its record.
                for (int field : {l.date, l.time, l.open, l.high, l.low, l.close, l.volume, l.openInterest})
                    EXPECT_LE(field + 4, int(l.recordSize));
                // The mask comes from noise and can ask for a record longer than the whole buffer,
                // in which case the subtraction below would wrap.
                if (bytes.size() < l.recordSize)
                    continue;
                RawBar r;
                // Takes the last bytes of the buffer, so a decoder that reads past its record
                // leaves the heap block at once, where the sanitizer sees it.
                if (!decodeRecord(bytes.data() + bytes.size() - l.recordSize, l, r))
                    continue;
                ++records;
                EXPECT_TRUE(r.date.month >= 1 && r.date.month <= 12 && r.date.day >= 1 && r.date.day <= 31);
                EXPECT_TRUE(r.secondsOfDay == -1 || (r.secondsOfDay >= 0 && r.secondsOfDay < 86400));
                // A time is given exactly when the layout has a time field; a bad time must fail
                // the record and not pass as -1.
                EXPECT_EQ(r.secondsOfDay >= 0, l.time >= 0);
            }
        }
    }
    // The noise reached the layouts and the decoder, or the test proves nothing.
    EXPECT_GT(layouts, 0);
    // Stays 0 if no random date is ever valid, and then the checks on decoded bars would never
    // have run.
    EXPECT_GT(records, 0);
}

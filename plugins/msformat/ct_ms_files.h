// Byte-level readers of a MetaStock folder: index files (EMASTER, MASTER, XMASTER), data files
// (F<n>.DAT, F<n>.MWD), Microsoft Binary Format numbers, date numbers and period letters.
// Plain C++ with no dependency on the data model, so it is tested and fuzzed on its own bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ct_errors.h"

// Internal to the plug-in: a test program that compiles these files in keeps its own copy
// instead of interposing on the loaded module's.
#pragma GCC visibility push(hidden)

namespace CtMsFiles {

enum class IndexKind { eEMaster, eMaster, eXMaster };

/// Bits of a data record's field mask. A record holds the fields present in the order
/// date, time, open, high, low, close, volume, open interest, four bytes each.
enum DataField : unsigned {
    fDate = 0x01,
    fHigh = 0x02,
    fLow = 0x04,
    fClose = 0x08,
    fVolume = 0x10,
    fOpen = 0x20,
    fOpenInterest = 0x40,
    fTime = 0x80,
};

/// The 7-field layout (date, open, high, low, close, volume, open interest) of 28-byte records.
constexpr unsigned kDefaultFieldMask = fDate | fOpen | fHigh | fLow | fClose | fVolume | fOpenInterest;

/// One security as an index file lists it.
struct IndexEntry {
    std::wstring ticker;
    std::wstring name;
    unsigned fileNumber = 0;
    unsigned char periodLetter = 0;
    /// Fields of its data records; 0 when the entry gives none (the 7-field layout applies).
    unsigned fieldMask = 0;
};

/// Size of an index file's header and of each of its entries (they are equal).
std::size_t indexRecordSize(IndexKind kind);
/// File name of an index file: "EMASTER", "MASTER" or "XMASTER".
const char* indexFileName(IndexKind kind);

/// Parses index bytes; eUnknownError when the header is short, else eNoError with the whole entries
/// appended (a cut-short entry ends the list).
int parseIndex(IndexKind kind, const unsigned char* data, std::size_t size, std::vector<IndexEntry>& out);
/// Reads an index file, never more bytes than its header's count of entries needs.
int readIndexFile(const std::filesystem::path& file, IndexKind kind, std::vector<IndexEntry>& out);
/// Same from an open stream (left open).
int readIndex(std::FILE* fp, IndexKind kind, std::vector<IndexEntry>& out);

/// Converts an MBF single; false (and 0.0) for an exponent byte of 1, below the normal range.
bool mbfToFloat(const unsigned char* bytes, float& out);
/// The MBF single's value, 0.0 where the conversion fails.
inline float mbfValue(const unsigned char* bytes)
{
    float v;
    mbfToFloat(bytes, v);
    return v;
}

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

/// Date number (YYMMDD or CYYMMDD as a float) to a calendar date; false when it is none.
bool dateFromNumber(float value, CalendarDate& out);
/// Time number HHMMSS as a float to seconds of the day; false when it is no time of day.
bool timeFromNumber(float value, int& secondsOfDay);
/// Native bar period in seconds of a period letter.
int periodFromLetter(unsigned char letter);

/// The index files of a folder, read in order: EMASTER (or else MASTER), then XMASTER.
struct FolderIndex {
    std::vector<IndexEntry> entries;  ///< in reading order; a later entry of a ticker wins
    std::string name;                 ///< the folder's name, empty when no index file exists
};
/// Reads the index files of a folder; eRequiredFilesNotFound when it has none. The result of
/// each single file is not looked at: a file that cannot be read adds no entry.
int readFolder(const std::filesystem::path& folder, FolderIndex& out);

/// Text of at most width bytes in the Windows-1252 code page, ending at the first NUL.
std::wstring textFrom1252(const unsigned char* bytes, std::size_t width);

/// "F<n>.DAT" for n up to 255, "F<n>.MWD" above.
std::string dataFileName(unsigned fileNumber);
/// The regular file of that name in the folder, the exact name first, else the first match
/// ignoring ASCII case in sorted order; empty when there is none.
std::filesystem::path findFile(const std::filesystem::path& folder, const std::string& name);
/// The category name of a folder: its last component, or the whole path for a root.
std::string folderName(const std::filesystem::path& folder);

/// Where each field of a data record lies; -1 for a field the layout lacks.
struct DataLayout {
    unsigned recordSize = 0;
    int date = -1, time = -1, open = -1, high = -1, low = -1, close = -1, volume = -1, openInterest = -1;
};
/// Layout of a field mask (0 meaning the 7-field layout); false when the mask has no date,
/// high, low and close or not 5 to 8 fields.
bool layoutFromMask(unsigned mask, DataLayout& out);

/// One decoded record.
struct RawBar {
    CalendarDate date;
    int secondsOfDay = -1;  ///< -1 when the layout has no time field
    float open = 0, high = 0, low = 0, close = 0, volume = 0, openInterest = 0;
};
/// Decodes one record of layout.recordSize bytes; false when its date (or time) is no valid one.
bool decodeRecord(const unsigned char* record, const DataLayout& layout, RawBar& out);

/// How many records to read after the header: the header's count (offset 2, 16 bits) capped by
/// the whole records present; a file larger than that count can express reads whole.
std::uint64_t recordsToRead(const unsigned char* header, std::uint64_t recordsPresent);

/// A data file opened for reading its records in chunks.
class DataFile {
public:
    DataFile() = default;
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    /// Opens the file and reads its header (one record long); eNoError, eFailedToOpenFile or eBadFormat.
    int open(const std::filesystem::path& file, const DataLayout& layout);
    /// Same on a stream opened for binary reading, which it takes over (and closes).
    int open(std::FILE* stream, const DataLayout& layout);
    /// Records the header promises and the file holds.
    std::uint64_t recordCount() const { return count; }
    /// Reads up to maxRecords next records into buffer; the number of whole records read.
    std::size_t readChunk(std::vector<unsigned char>& buffer, std::size_t maxRecords);

private:
    std::FILE* fp = nullptr;
    unsigned recordSize = 0;
    std::uint64_t count = 0;
    std::uint64_t done = 0;
};

} // namespace CtMsFiles

#pragma GCC visibility pop

// libFuzzer target of the MetaStock readers: the first byte chooses an index kind or a data
// file (and the data file's field mask); the rest is the file's content.
#include "ct_ms_files.h"

#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const unsigned selector = data[0];
    const unsigned char* body = data + 1;
    const std::size_t bodySize = size - 1;

    if (selector % 4 < 3) {
        const auto kind = static_cast<CtMsFiles::IndexKind>(selector % 4);
        std::vector<CtMsFiles::IndexEntry> entries;
        CtMsFiles::parseIndex(kind, body, bodySize, entries);
        // The stream reader must agree with the buffer parser on what it finds.
        std::FILE* fp = fmemopen(const_cast<unsigned char*>(body), bodySize, "rb");
        if (fp) {
            std::vector<CtMsFiles::IndexEntry> streamed;
            CtMsFiles::readIndex(fp, kind, streamed);
            std::fclose(fp);
            if (streamed.size() != entries.size())
                __builtin_trap();
        }
        for (const auto& e : entries) {
            CtMsFiles::DataLayout layout;
            CtMsFiles::layoutFromMask(e.fieldMask, layout);
            CtMsFiles::periodFromLetter(e.periodLetter);
        }
        return 0;
    }

    if (bodySize < 2)
        return 0;
    CtMsFiles::DataLayout layout;
    if (!CtMsFiles::layoutFromMask(body[0], layout))
        CtMsFiles::layoutFromMask(0, layout);
    std::FILE* fp = fmemopen(const_cast<unsigned char*>(body + 1), bodySize - 1, "rb");
    if (!fp)
        return 0;
    CtMsFiles::DataFile file;
    if (file.open(fp, layout) != eNoError)
        return 0;
    std::vector<unsigned char> chunk;
    std::size_t total = 0;
    while (std::size_t got = file.readChunk(chunk, 7)) {
        if (got * layout.recordSize > chunk.size())
            __builtin_trap();
        for (std::size_t i = 0; i < got; ++i) {
            CtMsFiles::RawBar bar;
            if (CtMsFiles::decodeRecord(chunk.data() + i * layout.recordSize, layout, bar)
                && (bar.date.month < 1 || bar.date.month > 12 || bar.date.day < 1 || bar.date.day > 31))
                __builtin_trap();
        }
        total += got;
    }
    if (total > file.recordCount())
        __builtin_trap();
    return 0;
}

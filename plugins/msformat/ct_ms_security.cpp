#include "ct_ms_security.h"

#include "ct_ms_category.h"
#include "ct_ms_files.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int64 kMsPerDay = 86400000;

// Stamps of daily bars (local midnight plus the standard offset) without asking the C library
// for every bar: within a month the stamp is the UTC midnight plus one correction, unless
// daylight saving starts or ends in that month, whose days are then stamped one by one.
class BarStamper {
public:
    /// Stamp of a date; false for a year the program does not take.
    bool stamp(const CtMsFiles::CalendarDate& d, int64& out)
    {
        if (d.year < CtUtils::kMinYear || d.year > CtUtils::kMaxYear)
            return false;
        const int key = d.year * 12 + d.month - 1;
        if (key != monthKey)
            loadMonth(d.year, d.month, key);
        if (uniform) {
            out = (firstDay + d.day - 1) * kMsPerDay + correction;
        } else {
            int64& s = perDay[d.day - 1];
            if (s == kUnset)
                s = CtUtils::dailyTimestamp(d.year, d.month, d.day);
            out = s;
        }
        return true;
    }

private:
    static constexpr int64 kUnset = INT64_MIN;

    void loadMonth(int year, int month, int key)
    {
        monthKey = key;
        firstDay = CtUtils::daysFromCivil(year, month, 1);
        const int64 next = month == 12 ? CtUtils::daysFromCivil(year + 1, 1, 1) : CtUtils::daysFromCivil(year, month + 1, 1);
        const int last = int(next - firstDay);
        const int64 first = CtUtils::dailyTimestamp(year, month, 1) - firstDay * kMsPerDay;
        const int64 end = CtUtils::dailyTimestamp(year, month, last) - (firstDay + last - 1) * kMsPerDay;
        uniform = first == end;
        correction = first;
        perDay.fill(kUnset);
    }

    int monthKey = -1;
    int64 firstDay = 0;
    int64 correction = 0;
    bool uniform = true;
    std::array<int64, 31> perDay{};
};

} // namespace

CtMsSecurity::CtMsSecurity(CtMsSecurityData d) : data(std::move(d)) {}

CtMsSecurity::~CtMsSecurity() = default;

unsigned CtMsSecurity::getId() const
{
    const unsigned categoryId = data.category ? data.category->getId() : 0;
    return (categoryId << 16) | data.tickerId;
}

CtCategory* CtMsSecurity::getCategory() const
{
    return data.category.get();
}

CtPriceHistory* CtMsSecurity::getPriceHistory(Ct::CtPeriod period, const int64&, const int64&) const
{
    if (int(period) < data.period || !data.category)
        return nullptr;
    CtMsFiles::DataLayout layout;
    if (!CtMsFiles::layoutFromMask(data.fieldMask, layout))
        return nullptr;
    // Intraday bars of one day differ only by their time field; a layout without one would
    // give them all the same stamp, so it is refused.
    const bool intraday = data.period < Ct::eDaily;
    if (intraday && layout.time < 0)
        return nullptr;

    const std::filesystem::path folder = ctMsFilePath(data.category->getFolder());
    const std::filesystem::path file = CtMsFiles::findFile(folder, CtMsFiles::dataFileName(unsigned(data.fileNumber)));
    if (file.empty())
        return nullptr;
    CtMsFiles::DataFile reader;
    if (reader.open(file, layout) != eNoError)
        return nullptr;

    auto* history = new CtPriceHistory(Ct::eSpot, static_cast<Ct::CtPeriod>(data.period));
    history->resize(unsigned(std::min<std::uint64_t>(reader.recordCount(), 0xFFFFFFFFu)));
    int64* ts = history->timestamp();
    double* open = history->open();
    double* high = history->high();
    double* low = history->low();
    double* close = history->close();
    double* volume = history->volume();

    BarStamper stamper;
    std::vector<unsigned char> chunk;
    std::size_t n = 0;
    for (;;) {
        const std::size_t got = reader.readChunk(chunk, 8192);
        if (got == 0)
            break;
        const unsigned char* rec = chunk.data();
        for (std::size_t i = 0; i < got; ++i, rec += layout.recordSize) {
            CtMsFiles::RawBar bar;
            int64 stamp;
            // A record whose date is no calendar date carries no bar; the others still read.
            if (!CtMsFiles::decodeRecord(rec, layout, bar) || !stamper.stamp(bar.date, stamp))
                continue;
            if (intraday)
                stamp += int64(bar.secondsOfDay) * 1000;
            ts[n] = stamp;
            open[n] = bar.open;
            high[n] = bar.high;
            low[n] = bar.low;
            close[n] = bar.close;
            volume[n] = bar.volume;
            ++n;
        }
    }
    history->resize(unsigned(n));
    return history;
}

#include "ct_utils.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

namespace {

constexpr int64 kMsPerDay = 86400000;

int64 floorDiv(int64 a, int64 b)
{
    int64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// UTC offset (seconds east) in force at the instant t; 0 when the C library cannot tell.
long offsetAt(int64 t)
{
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm parts;
    if (!localtime_r(&tt, &parts))
        return 0;
    return parts.tm_gmtoff;
}

// First instant of the local day, in seconds. Done with localtime_r rather than mktime:
// where the clock falls back across midnight the midnight happens twice, and glibc's mktime
// picks one by a hint left from its previous call, so the same date could get two stamps.
// Here the earlier midnight wins; where the clock jumps over midnight the day starts at the
// jump.
int64 localDayStart(int y, int m, int d)
{
    const int64 asUtc = CtUtils::daysFromCivil(y, m, d) * 86400;
    const long before = offsetAt(asUtc - 86400);
    const long after = offsetAt(asUtc + 86400);
    bool found = false;
    int64 best = 0;
    for (long o : {before, after}) {
        const int64 t = asUtc - o;
        if (offsetAt(t) == o && (!found || t < best)) {
            best = t;
            found = true;
        }
    }
    return found ? best : asUtc - before;
}

// Local midnight of the date plus the standard offset, in ms. The caller has refreshed the
// zone (standardOffsetSeconds runs tzset, which costs a stat of the zone file each time).
int64 stampUnchecked(int y, int m, int d, long standardOffset)
{
    return (localDayStart(y, m, d) + standardOffset) * 1000;
}

int64 stampUnchecked(int y, int m, int d) { return stampUnchecked(y, m, d, CtUtils::standardOffsetSeconds()); }

} // namespace

namespace CtUtils {

int64 daysFromCivil(int y, int m, int d)
{
    int64 yy = static_cast<int64>(y) - (m <= 2 ? 1 : 0);
    const int64 era = floorDiv(yy, 400);
    const int64 yoe = yy - era * 400;
    const int64 mp = (m + 9) % 12;
    const int64 doy = (153 * mp + 2) / 5 + d - 1;
    const int64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CtCalendarDate civilFromDays(int64 z)
{
    z += 719468;
    const int64 era = floorDiv(z, 146097);
    const int64 doe = z - era * 146097;
    const int64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64 mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int64 y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return CtCalendarDate{static_cast<int>(y), m, d};
}

int64 barDayNumber(int64 ms)
{
    // Rounded to the nearest midnight without forming ms + half a day or days * a day,
    // either of which overflows at the ends of int64.
    int64 days = floorDiv(ms, kMsPerDay);
    int64 rest = ms % kMsPerDay;
    if (rest < 0)
        rest += kMsPerDay;
    if (rest >= kMsPerDay / 2)
        ++days;
    return days;
}

CtCalendarDate barDate(int64 ms) { return civilFromDays(barDayNumber(ms)); }

int64 dateDayNumber(int64 ms)
{
    // West of UTC the bar stamp comes first (local midnight plus a negative offset), east of
    // it the local midnight does; either way the start moves by about a day per day, so the
    // rounded UTC day is at most one off.
    const long standardOffset = standardOffsetSeconds();
    const int64 lead = std::min<long>(standardOffset, 0) * int64(1000);
    auto dayStart = [&](int64 day) {
        const CtCalendarDate d = civilFromDays(day);
        return localDayStart(d.year, d.month, d.day) * 1000 + lead;
    };
    int64 day = barDayNumber(ms);
    for (int i = 0; i < 3 && ms < dayStart(day); ++i)
        --day;
    for (int i = 0; i < 3 && ms >= dayStart(day + 1); ++i)
        ++day;
    return day;
}

CtCalendarDate dateOf(int64 ms) { return civilFromDays(dateDayNumber(ms)); }

bool isValidDate(int year, int month, int day)
{
    return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

bool isWithinHandledYears(int64 ms)
{
    // Day numbers of the first and last day handled; a bar belongs to the day of its
    // nearest midnight, so this is the same test as the year of barDate(ms).
    static const int64 first = daysFromCivil(kMinYear, 1, 1);
    static const int64 last = daysFromCivil(kMaxYear, 12, 31);
    const int64 day = barDayNumber(ms);
    return day >= first && day <= last;
}

long standardOffsetSeconds()
{
    // tzset refreshes `timezone` (seconds west, standard time), but glibc stats the zone file
    // on every call; grouping and axis labels ask for every bar, so it only runs when TZ
    // has changed since the last time.
    static std::mutex lock;
    static bool known = false;
    static std::string lastTz;
    static long offset = 0;
    std::lock_guard<std::mutex> guard(lock);
    const char* tz = std::getenv("TZ");
    const std::string now = tz ? std::string(1, '=') + tz : std::string();
    if (!known || now != lastTz) {
        tzset();
        offset = -static_cast<long>(timezone);
        lastTz = now;
        known = true;
    }
    return offset;
}

int64 dailyTimestamp(int year, int month, int day)
{
    if (!isValidDate(year, month, day))
        return 0;
    return stampUnchecked(year, month, day);
}

int64 alignDate(const int64& ms, Ct::CtPeriod p)
{
    // Far outside the years handled the stamps of a period's first day would leave int64
    // (and no time zone rules apply there): such a time is its own key.
    if (p >= Ct::eDaily && !isWithinHandledYears(ms))
        return ms;
    CtCalendarDate d;
    switch (p) {
    case Ct::eWeekly: {
        // Sunday-to-Saturday weeks of the bar's own calendar date. The shift is the
        // difference of the two days' stamps, so a daily bar lands exactly on Sunday's
        // stamp even when daylight saving changes between Sunday and the bar.
        const int64 day = barDayNumber(ms);
        const int64 weekday = ((day % 7) + 7 + 4) % 7; // 1970-01-01 was a Thursday
        if (weekday == 0)
            return ms;
        const CtCalendarDate own = civilFromDays(day);
        const CtCalendarDate sunday = civilFromDays(day - weekday);
        return ms + stampUnchecked(sunday.year, sunday.month, sunday.day) -
               stampUnchecked(own.year, own.month, own.day);
    }
    case Ct::eMonthly:
        d = barDate(ms);
        return stampUnchecked(d.year, d.month, 1);
    case Ct::eQuarterly:
        d = barDate(ms);
        return stampUnchecked(d.year, (d.month - 1) / 3 * 3 + 1, 1);
    case Ct::eYearly:
        d = barDate(ms);
        return stampUnchecked(d.year, 1, 1);
    default:
        return ms;
    }
}

} // namespace CtUtils

int64 CtDayStamper::stamp(int year, int month, int day)
{
    if (!CtUtils::isValidDate(year, month, day))
        return 0;
    if (year != cachedYear || month != cachedMonth) {
        // A month whose midnights have one UTC offset at its start, middle and end is taken
        // as having no change of daylight saving inside it; only the months with a change
        // (two a year in most zones) are computed day by day.
        if (!haveZone) {
            standardOffset = CtUtils::standardOffsetSeconds();
            haveZone = true;
        }
        auto shiftOf = [this](int y, int m, int d) {
            return stampUnchecked(y, m, d, standardOffset) - CtUtils::daysFromCivil(y, m, d) * kMsPerDay;
        };
        const int ny = month == 12 ? year + 1 : year;
        const int nm = month == 12 ? 1 : month + 1;
        shift = shiftOf(year, month, 1);
        uniform = shiftOf(year, month, 15) == shift && shiftOf(ny, nm, 1) == shift;
        cachedYear = year;
        cachedMonth = month;
    }
    if (!uniform)
        return stampUnchecked(year, month, day, standardOffset);
    return CtUtils::daysFromCivil(year, month, day) * kMsPerDay + shift;
}

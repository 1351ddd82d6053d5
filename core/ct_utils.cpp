#include "ct_utils.h"

#include <ctime>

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

// Local midnight of the date plus the standard offset. Years far outside what mktime can
// represent fall back to UTC midnight, which is what the rule gives without daylight saving.
int64 stampUnchecked(int y, int m, int d)
{
    if (y >= 1 && y <= 99999) {
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = m - 1;
        tm.tm_mday = d;
        tm.tm_isdst = -1;
        std::time_t t = std::mktime(&tm);
        // mktime answers -1 both for failure and for 23:59:59 on 31 Dec 1969; a midnight
        // is never that second, so -1 here is always a failure.
        if (t != static_cast<std::time_t>(-1))
            return static_cast<int64>(t) * 1000 + static_cast<int64>(CtUtils::standardOffsetSeconds()) * 1000;
    }
    return CtUtils::daysFromCivil(y, m, d) * kMsPerDay;
}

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
    // Rounded to the nearest midnight without forming ms + half a day, which could overflow.
    int64 days = floorDiv(ms, kMsPerDay);
    if (ms - days * kMsPerDay >= kMsPerDay / 2)
        ++days;
    return days;
}

CtCalendarDate barDate(int64 ms) { return civilFromDays(barDayNumber(ms)); }

bool isValidDate(int year, int month, int day)
{
    return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

long standardOffsetSeconds()
{
    // tzset refreshes `timezone` (seconds west, standard time) when TZ has changed.
    tzset();
    return -static_cast<long>(timezone);
}

int64 dailyTimestamp(int year, int month, int day)
{
    if (!isValidDate(year, month, day))
        return 0;
    return stampUnchecked(year, month, day);
}

int64 alignDate(const int64& ms, Ct::CtPeriod p)
{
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

// Date rules shared by everything that stores, groups or shows bars.
//
// A daily (or longer) bar is stamped with the local midnight of its date plus the local
// standard-time offset, in ms since 1970 UTC. Outside daylight saving that is 00:00 UTC of
// the date; inside it the stamp sits an hour (or so) off midnight, so reading its date in
// UTC or in local time gives the wrong day in one season or the other. The date of such a
// bar is therefore always recovered as the UTC date of the nearest UTC midnight.
#pragma once

#include "ct_defs.h"
#include "ct_price_history.h"

/// A calendar date; month and day count from 1.
struct CtCalendarDate {
    int year;
    int month;
    int day;
};

inline bool operator==(const CtCalendarDate& a, const CtCalendarDate& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

namespace CtUtils {

/// Earliest and latest year a date read from text or typed by the user may have.
constexpr int kMinYear = 1800;
constexpr int kMaxYear = 2999;

/// Key of the period of length p that holds the daily-or-longer bar at ms (week: Sunday
/// with the bar's time of day; month, quarter, year: the day stamp of its first day);
/// any other period, and a bar outside the years handled, returns ms unchanged.
CT_API int64 alignDate(const int64& ms, Ct::CtPeriod p);

/// Calendar date of a daily-or-longer bar: the UTC date of the UTC midnight nearest to ms.
CT_API CtCalendarDate barDate(int64 ms);

/// Day number of a daily-or-longer bar (days since 1970-01-01 of barDate), for comparing dates.
CT_API int64 barDayNumber(int64 ms);

/// Day number of a date that may come as a daily bar stamp, as the local midnight of the date
/// (what date controls give) or as its UTC midnight. A day starts at the earlier of its local
/// midnight and its bar stamp, so each of the three names its own date in every zone from
/// UTC-12 to UTC+14, where barDayNumber would take a far-east local midnight for the day before.
CT_API int64 dateDayNumber(int64 ms);
/// Calendar date of dateDayNumber.
CT_API CtCalendarDate dateOf(int64 ms);

/// True when y/m/d is a real date with the year in kMinYear..kMaxYear.
CT_API bool isValidDate(int year, int month, int day);

/// True when the date of the bar at ms (barDate) has its year in kMinYear..kMaxYear. Times
/// outside are no bars the program handles: stored rows with them are left out.
CT_API bool isWithinHandledYears(int64 ms);

/// Stamp of a daily bar: local midnight of the date plus the local standard-time offset, in
/// ms; 0 for a date isValidDate refuses.
CT_API int64 dailyTimestamp(int year, int month, int day);
/// Same, for a CtCalendarDate.
inline int64 dailyTimestamp(const CtCalendarDate& d) { return dailyTimestamp(d.year, d.month, d.day); }

/// Local time zone's standard offset in seconds east of UTC (daylight saving left out).
CT_API long standardOffsetSeconds();

/// Days since 1970-01-01 of a proleptic Gregorian date (no checks; pure arithmetic).
CT_API int64 daysFromCivil(int year, int month, int day);
/// Date of a day number since 1970-01-01 (inverse of daysFromCivil).
CT_API CtCalendarDate civilFromDays(int64 days);

} // namespace CtUtils

/// Daily stamps for a run of dates (a file of bars) at the cost of a few zone look-ups per
/// month instead of one per date. Meant for one operation: it does not notice a change of
/// the time zone while it lives.
class CT_API CtDayStamper {
public:
    /// Same result as CtUtils::dailyTimestamp.
    int64 stamp(int year, int month, int day);

private:
    bool haveZone = false;
    long standardOffset = 0;
    int cachedYear = 0;
    int cachedMonth = 0;
    bool uniform = false;
    int64 shift = 0; ///< stamp minus UTC midnight, the same for every day of a uniform month
};

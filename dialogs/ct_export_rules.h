// The rules of exporting a chart as an image that need no window: which file extension
// names which image type, the default date range, which bars a range selects, and how big
// an image may be.
#pragma once

#include "ct_defs.h"
#include "ct_utils.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

namespace CtExportRules {

/// The largest side of an image the toolkit can draw into (GTK's surfaces stop at 32767).
constexpr int kMaxImageSide = 32767;

/// The image type of a file extension, compared without regard to case: bmp, png, tif and
/// tiff, pcx, jpg and jpeg; wxBITMAP_TYPE_ANY for any other (the empty one included).
CT_API wxBitmapType imageTypeOf(const wxString& extension);
/// The same, with the toolkit's handler for the type registered the first time it is needed.
CT_API wxBitmapType imageTypeFromExtension(const wxString& extension);

/// The default range for a history whose newest bar is stamped lastBarMs: from the same
/// date one calendar year earlier (29 February becomes 28 February) to the bar's own date.
CT_API void defaultRange(int64 lastBarMs, CtCalendarDate& start, CtCalendarDate& end);
/// The time a date of the range stands for: the stamp a daily bar of that date carries, so
/// that the bar of the end date is found in every time zone.
CT_API int64 timeOfDate(const CtCalendarDate& date);

/// The bars of a range in ascending stamps: first = the first bar not before start, last =
/// the first bar not before end (n when there is none). True when there is something to
/// draw, that is first < last.
CT_API bool findBarRange(const int64* stamps, unsigned n, int64 start, int64 end, unsigned& first, unsigned& last);

/// An image size brought into 1..kMaxImageSide on both sides.
CT_API wxSize clampImageSize(long width, long height);

} // namespace CtExportRules

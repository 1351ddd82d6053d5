// Reading the fields of the quote and split dialogs: what is accepted and what is said about
// what is not, apart from the windows.
#pragma once

#include "ct_defs.h"
#include "ct_split_detection.h"

#include <wx/string.h>

namespace CtEditFields {

/// The fields of a quote in the order they are read and checked.
enum QuoteField { eOpen, eHigh, eLow, eClose, eVolume, eNumQuoteFields };

/// Reads open, high, low, close and volume in that order; each must be a finite number above 0.
/// Returns the first field that is not (its value and the later ones untouched), or -1 when all
/// are valid.
CT_API int readQuoteValues(const wxString (&texts)[eNumQuoteFields], double (&values)[eNumQuoteFields]);
/// What the quote dialog says about a field readQuoteValues refused (the same for every field).
CT_API wxString invalidQuoteMessage();

/// The share fields of the split dialog.
enum SplitField { eOldShares, eNewShares, eNoSplitField = -1 };

/// Reads the old and the new number of shares (base-10 integers above 0 that differ) into the
/// reduced ratio old/new. Returns an empty text when both are valid, else the message to show,
/// with the field to focus in field (eNoSplitField when the two only agree).
CT_API wxString readSplitShares(const wxString& oldText, const wxString& newText, CtSplitRatio& ratio,
                                SplitField& field);

} // namespace CtEditFields

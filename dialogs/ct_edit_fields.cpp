/*
 * Turns the typed text of quote and split fields into numbers, stopping at the first field that
 * fails so that the caller can focus it and show a message.
 */
#include "ct_edit_fields.h"

#include <wx/intl.h>

#include <climits>
#include <cmath>

namespace CtEditFields {

// With "10", "12" and "abc" as the first texts, values[0] and values[1] are written and 2 is
// returned.
int readQuoteValues(const wxString (&texts)[eNumQuoteFields], double (&values)[eNumQuoteFields])
{
    for (int i = 0; i < eNumQuoteFields; ++i) {
        double v = 0;
        // "inf" and "nan" parse as numbers but are no price.
        if (!texts[i].ToDouble(&v) || !std::isfinite(v) || v <= 0)
            return i;
        values[i] = v;
    }
    return -1;
}

wxString invalidQuoteMessage()
{
    return _("Invalid data in quote price");
}

namespace {

bool readShares(const wxString& text, int& out)
{
    long v = 0;
    // The upper bound matters where long has 64 bits: 3000000000 parses but would not survive the
    // cast to int.
    if (!text.ToLong(&v, 10) || v <= 0 || v > INT_MAX)
        return false;
    out = int(v);
    return true;
}

} // namespace

wxString readSplitShares(const wxString& oldText, const wxString& newText, CtSplitRatio& ratio, SplitField& field)
{
    int oldShares = 0, newShares = 0;
    if (!readShares(oldText, oldShares)) {
        field = eOldShares;
        return _("Invalid value of 'Old number of shares'");
    }
    if (!readShares(newText, newShares)) {
        field = eNewShares;
        return _("Invalid value of 'New number of shares'");
    }
    if (oldShares == newShares) {
        field = eNoSplitField;
        return _("'New number of shares' can not be same as 'Old number of shares'");
    }
    // Written only here, so a refused pair leaves the caller's ratio as it was.
    ratio = CtSplitRatio(oldShares, newShares);
    field = eNoSplitField;
    return wxString();
}

} // namespace CtEditFields

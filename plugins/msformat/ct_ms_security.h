// A security of a MetaStock folder: one index entry, its prices read from its data file on demand.
#pragma once

#include "ct_api.h"

#include <wx/string.h>

#pragma GCC visibility push(hidden)

class CtMsCategory;

/// What an index entry says about a security.
struct CtMsSecurityData {
    wxString ticker;
    wxString name;
    int fileNumber = 0;
    int period = Ct::eDaily;      ///< native bar period in seconds
    unsigned fieldMask = 0;       ///< fields of its data records; 0: the 7-field layout
    unsigned tickerId = 0;        ///< registry id of the ticker
    CtObjectSmartPtr<CtMsCategory> category;
};

/// Read-only security; writes keep the interface's defaults (50).
class CtMsSecurity : public CtSecurity {
public:
    CtMsSecurity(CtMsSecurityData data);
    ~CtMsSecurity() override;

    /// (category id << 16) | ticker id, computed on each call.
    unsigned getId() const override;
    /// The category that holds it (no reference).
    CtCategory* getCategory() const override;
    const wxString& getTicker() const override { return data.ticker; }
    const wxString& getName() const override { return data.name; }
    /// Reads the data file: null for a period shorter than the native one, a missing or
    /// unreadable file, or a record layout that cannot be read (intraday without a time field).
    CtPriceHistory* getPriceHistory(Ct::CtPeriod period, const int64& from, const int64& to) const override;

    /// Registry id of the ticker (the key in its category).
    unsigned tickerId() const { return data.tickerId; }

private:
    CtMsSecurityData data;
};

#pragma GCC visibility pop

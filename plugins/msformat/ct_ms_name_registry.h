// Ids of the names a MetaStock folder brings (category names and tickers share them).
#pragma once

#include <wx/string.h>

#pragma GCC visibility push(hidden)

/// Process-wide map from name to id, ids from 1 in order of first use; never emptied, so a
/// name keeps its id across opens. Ids are used as 16-bit values by the data interfaces.
class CtMsNameRegistry {
public:
    /// Id of the name, recording it with the next id on first use; 0 for the empty name.
    static unsigned getId(const wxString& name);
    /// Id of a name already recorded, 0 when unknown (records nothing).
    static unsigned find(const wxString& name);
    /// Largest id the data interfaces can carry.
    static constexpr unsigned kMaxId = 0xFFFF;
};

#pragma GCC visibility pop

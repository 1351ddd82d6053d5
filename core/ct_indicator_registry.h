// Every indicator the user can add to a chart, by name and by group.
#pragma once

#include "corv_alloc.h"
#include "ct_atom.h"
#include "ct_defs.h"
#include "ct_object.h"

#include <map>

class CtIndicator;

/// The registry of indicator prototypes, owned by the application object.
/// Both maps order by atom id, that is by the order in which the texts were first interned.
class CT_API CtIndicatorRegistry {
public:
    CtIndicatorRegistry();
    /// Releases every registered indicator.
    ~CtIndicatorRegistry();
    CtIndicatorRegistry(const CtIndicatorRegistry&) = delete;
    CtIndicatorRegistry& operator=(const CtIndicatorRegistry&) = delete;

    /// Registers the indicator under its name and in its group: 55 null, 1 no name,
    /// 3 name taken, 2 no group, else 0. A refused indicator that nobody holds is freed.
    int addIndicator(CtIndicator* indicator);
    /// The prototype registered under name, or null; no reference is handed out.
    CtIndicator* getIndicator(CtAtom name);
    /// The prototype registered under name, or null; no reference is handed out.
    const CtIndicator* getIndicator(CtAtom name) const;
    /// Unregisters name (4 when unknown); its group stays listed, perhaps empty.
    int removeIndicator(CtAtom name);
    /// Appends every group, in map order, to groups (not cleared first); 0.
    int getIndicatorGroups(Corv_vector<CtAtom>& groups) const;
    /// Replaces names by the group's names in registration order; an unknown group leaves it; 0.
    int getIndicatorNames(CtAtom group, Corv_vector<CtAtom>& names) const;
    /// Empties both maps, releasing every registered indicator.
    void clear();

private:
    // Atoms also convert to text, so the ids are compared explicitly.
    struct ById {
        bool operator()(CtAtom a, CtAtom b) const { return unsigned(a) < unsigned(b); }
    };
    std::map<CtAtom, CtObjectSmartPtr<CtIndicator>, ById> names;
    std::map<CtAtom, Corv_vector<CtAtom>, ById> groups;
};

/// The registry that holds the application's prototypes, or null before the application has
/// named it; readers of indicator files (templates, charts) look names up in it.
CT_API CtIndicatorRegistry* appIndicatorRegistry();
/// Names the application's registry (null to forget it at shutdown).
CT_API void setAppIndicatorRegistry(CtIndicatorRegistry* registry);

// Registry of the data providers that the plug-ins bring.
#pragma once

#include "corv_alloc.h"
#include "ct_atom.h"
#include "ct_defs.h"

class CtDataProvider;

/// Singleton map from provider id to provider; the plug-ins register from tvlxMain.
class CT_API CtDataProviderRepository {
public:
    /// The instance, created on the first call.
    static CtDataProviderRepository* instance();
    /// Releases every provider and deletes the instance (application shutdown).
    static void destroy();

    /// Registers the provider under its id (replacing one of the same id); 56 for null.
    int addObj(const CtDataProvider* provider);
    /// Removes the entry of the provider's id when it holds this provider; 56 for null, else 0.
    int delObj(const CtDataProvider* provider);
    /// All registered ids, in map order.
    Corv_vector<CtAtom> getObjNames() const;
    /// The provider of that id (no reference), or null.
    const CtDataProvider* getObj(const CtAtom& id) const;

private:
    CtDataProviderRepository() = default;
    CtDataProviderRepository(const CtDataProviderRepository&) = delete;
    CtDataProviderRepository& operator=(const CtDataProviderRepository&) = delete;
};

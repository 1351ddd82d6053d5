#include "ct_data_provider_repository.h"

#include "ct_data_interfaces.h"
#include "ct_errors.h"

#include <functional>
#include <map>

namespace {

// Atoms order by id (the order in which their texts were first interned).
struct AtomLess {
    bool operator()(const CtAtom& a, const CtAtom& b) const
    {
        return static_cast<unsigned>(a) < static_cast<unsigned>(b);
    }
};

typedef std::map<CtAtom, CtObjectSmartPtr<const CtDataProvider>, AtomLess,
                 Corv_allocator<std::pair<const CtAtom, CtObjectSmartPtr<const CtDataProvider>>>>
    ProviderMap;

// Function-local so a plug-in registering during any static initialisation finds it built.
ProviderMap& providers()
{
    static ProviderMap map;
    return map;
}

CtDataProviderRepository* theInstance = nullptr;

} // namespace

CtDataProviderRepository* CtDataProviderRepository::instance()
{
    if (!theInstance)
        theInstance = new CtDataProviderRepository;
    return theInstance;
}

void CtDataProviderRepository::destroy()
{
    // Releasing here, not at process exit, keeps the providers' code loaded while they die.
    ProviderMap old;
    old.swap(providers());
    old.clear();
    delete theInstance;
    theInstance = nullptr;
}

int CtDataProviderRepository::addObj(const CtDataProvider* provider)
{
    if (!provider)
        return eInvalidObject;
    // Held at once: the provider may arrive with a count of 0.
    CtObjectSmartPtr<const CtDataProvider> held(provider);
    providers()[held->getId()] = held;
    return eNoError;
}

int CtDataProviderRepository::delObj(const CtDataProvider* provider)
{
    if (!provider)
        return eInvalidObject;
    // Not wrapped in a smart pointer: a provider that was never held would die with it.
    ProviderMap& map = providers();
    ProviderMap::iterator it = map.find(provider->getId());
    // A plug-in unloading must not remove another plug-in's provider that replaced its own
    // under the same id.
    if (it != map.end() && it->second.get() == provider)
        map.erase(it);
    return eNoError;
}

Corv_vector<CtAtom> CtDataProviderRepository::getObjNames() const
{
    const ProviderMap& map = providers();
    Corv_vector<CtAtom> names;
    names.reserve(map.size());
    for (const auto& entry : map)
        names.push_back(entry.first);
    return names;
}

const CtDataProvider* CtDataProviderRepository::getObj(const CtAtom& id) const
{
    if (id.isNull())
        return nullptr;
    const ProviderMap& map = providers();
    ProviderMap::const_iterator it = map.find(id);
    return it == map.end() ? nullptr : it->second.get();
}

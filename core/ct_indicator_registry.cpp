#include "ct_indicator_registry.h"

#include "ct_errors.h"
#include "ct_indicator.h"

#include <algorithm>

CtIndicatorRegistry::CtIndicatorRegistry() = default;

CtIndicatorRegistry::~CtIndicatorRegistry()
{
    clear();
}

int CtIndicatorRegistry::addIndicator(CtIndicator* indicator)
{
    if (!indicator)
        return eInvalidInput;
    // Callers hand over freshly made prototypes and ignore the result; holding the indicator
    // for the call frees one that is refused instead of leaking it. A caller's own reference
    // keeps it alive as before.
    CtObjectSmartPtr<CtIndicator> held(indicator);
    CtAtom name = indicator->getName();
    if (name.isNull())
        return eInvalidIndicatorName;
    if (names.count(name))
        return eIndicatorNameAlreadyExists;
    CtAtom group = indicator->getGroup();
    if (group.isNull())
        return eInvalidIndicatorGroupName;
    groups[group].push_back(name);
    names.emplace(name, std::move(held));
    return eNoError;
}

CtIndicator* CtIndicatorRegistry::getIndicator(CtAtom name)
{
    auto it = names.find(name);
    return it == names.end() ? nullptr : it->second.get();
}

const CtIndicator* CtIndicatorRegistry::getIndicator(CtAtom name) const
{
    auto it = names.find(name);
    return it == names.end() ? nullptr : it->second.get();
}

int CtIndicatorRegistry::removeIndicator(CtAtom name)
{
    auto it = names.find(name);
    if (it == names.end())
        return eIndicatorNotFound;
    // Remove the name from every list that carries it rather than trusting getGroup again:
    // the group an indicator reports could differ from the one it was registered under.
    for (auto& [group, list] : groups)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [name](CtAtom a) { return unsigned(a) == unsigned(name); }),
                   list.end());
    names.erase(it);
    return eNoError;
}

int CtIndicatorRegistry::getIndicatorGroups(Corv_vector<CtAtom>& out) const
{
    for (const auto& entry : groups)
        out.push_back(entry.first);
    return eNoError;
}

int CtIndicatorRegistry::getIndicatorNames(CtAtom group, Corv_vector<CtAtom>& out) const
{
    auto it = groups.find(group);
    if (it != groups.end())
        out.assign(it->second.begin(), it->second.end());
    return eNoError;
}

void CtIndicatorRegistry::clear()
{
    // The order of the application's shutdown: the prototypes, then the group lists.
    names.clear();
    groups.clear();
}

namespace {
CtIndicatorRegistry* gAppRegistry = nullptr;
}

CtIndicatorRegistry* appIndicatorRegistry()
{
    return gAppRegistry;
}

void setAppIndicatorRegistry(CtIndicatorRegistry* registry)
{
    gAppRegistry = registry;
}

#include "ct_ms_name_registry.h"

#include <map>

namespace {

struct Registry {
    std::map<wxString, unsigned> ids;
    unsigned next = 1;
};

// Built on first use and destroyed with the module, after every database is gone.
Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

unsigned CtMsNameRegistry::getId(const wxString& name)
{
    if (name.empty())
        return 0;
    Registry& r = registry();
    auto [it, added] = r.ids.emplace(name, r.next);
    if (added)
        ++r.next;
    return it->second;
}

unsigned CtMsNameRegistry::find(const wxString& name)
{
    if (name.empty())
        return 0;
    const Registry& r = registry();
    auto it = r.ids.find(name);
    return it == r.ids.end() ? 0 : it->second;
}

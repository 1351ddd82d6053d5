/*
 * Keeps a folder's category under its 16-bit id and answers lookups from that map; a name is first
 * turned into an id by the registry.
 */
#include "ct_ms_database.h"

#include "ct_ms_category.h"
#include "ct_ms_name_registry.h"

CtMsDatabase::CtMsDatabase(CtAtom id) : providerId(id) {}

CtMsDatabase::~CtMsDatabase()
{
    for (auto& [key, category] : data.categories)
        category->clearSecurities();
    data.categories.clear();
}

int CtMsDatabase::getCategories(Corv_vector<CtObjectSmartPtr<CtCategory>>& categories) const
{
    for (const auto& [key, category] : data.categories)
        categories.push_back(CtObjectSmartPtr<CtCategory>(category.get()));
    return eNoError;
}

CtCategory* CtMsDatabase::getCategory(const wxString& name) const
{
    const unsigned id = CtMsNameRegistry::find(name);
    return id == 0 ? nullptr : getCategoryById(id);
}

CtCategory* CtMsDatabase::getCategoryById(unsigned id) const
{
    auto it = data.categories.find(static_cast<unsigned short>(id & 0xFFFF));
    return it == data.categories.end() ? nullptr : it->second.get();
}

CtSecurity* CtMsDatabase::getSecurityById(unsigned fullId) const
{
    // The upper half picks the category, the lower half the security: 0x00030007 asks category 3
    // for ticker id 7.
    CtCategory* category = getCategoryById(fullId >> 16);
    return category ? category->getSecurityById(fullId) : nullptr;
}

void CtMsDatabase::setContent(const wxString& location, CtMsCategory* category)
{
    data.location = location;
    // getLocation returns a pointer into this copy, so the pointer is good only until the next
    // setContent or the database's destruction.
    data.locationText = location.ToStdWstring();
    data.categories[static_cast<unsigned short>(category->getId() & 0xFFFF)] = category;
}

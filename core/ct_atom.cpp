/*
 * Interns texts as integers, so that atoms can be compared and stored by id. Both conversions go
 * through one global table, whose two maps hold the same pairs in opposite directions.
 */
#include "ct_atom.h"

#include <wx/string.h>

CtAtom::CtAtom(const wxString& text) : id(CtAtomTable::global().getId(text.utf8_string())) {}

CtAtom::CtAtom(const char* text) : id(text ? CtAtomTable::global().getId(text) : 0) {}

CtAtom::operator wxString() const
{
    return wxString::FromUTF8(CtAtomTable::global().getString(id));
}

CtAtom::operator std::string() const
{
    return CtAtomTable::global().getString(id);
}

const CtAtom& CtAtom::nullAtom()
{
    static const CtAtom null;
    return null;
}

unsigned CtAtomTable::getId(const std::string& utf8)
{
    if (utf8.empty())
        return 0;
    // With nextId at 1, a first "EQ" gets 1 and moves the counter to 2; asking again inserts
    // nothing and returns 1.
    auto [it, inserted] = ids.emplace(utf8, nextId);
    if (inserted) {
        texts.emplace(nextId, utf8);
        ++nextId;
    }
    return it->second;
}

std::string CtAtomTable::getString(unsigned atomId) const
{
    auto it = texts.find(atomId);
    return it == texts.end() ? std::string() : it->second;
}

CtAtomTable& CtAtomTable::global()
{
    // Leaked on purpose: atoms in static objects of any file may outlive every destructor order.
    static CtAtomTable* table = new CtAtomTable;
    return *table;
}

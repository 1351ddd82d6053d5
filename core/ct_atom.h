// Interned strings: a name is an unsigned id for the whole run.
#pragma once

#include "ct_defs.h"

#include <map>
#include <string>

class wxString;

/// An interned text; 0 is the null atom (the empty text). Orders by id.
class CT_API CtAtom {
public:
    CtAtom() = default;
    /// An atom of that id, unchecked.
    explicit CtAtom(unsigned atomId) : id(atomId) {}
    /// Interns the text in the global table.
    CtAtom(const wxString& text);
    /// Interns UTF-8 text in the global table.
    CtAtom(const char* text);

    operator unsigned() const { return id; }
    /// The text; empty for 0 and for ids never given out.
    operator wxString() const;
    operator std::string() const;
    bool isNull() const { return id == 0; }
    /// One shared null atom.
    static const CtAtom& nullAtom();

private:
    unsigned id = 0;
};

/// Two-way map between texts and ids, ids from 1 in order of first use.
class CT_API CtAtomTable {
public:
    /// Id of the text, interning it on first use; "" gives 0.
    unsigned getId(const std::string& utf8);
    /// The text of an id, or "" for an unknown id.
    std::string getString(unsigned id) const;
    /// The process-wide table, built on first use so static atoms anywhere are safe.
    static CtAtomTable& global();

private:
    std::map<std::string, unsigned> ids;
    std::map<unsigned, std::string> texts;
    unsigned nextId = 1;
};

// A typed key/value bag that lives in a group of the configuration store.
#pragma once

#include "ct_atom.h"
#include "ct_defs.h"
#include "ct_errors.h"
#include "ct_object.h"

#include <boost/variant.hpp>
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/string.h>

#include <map>
#include <vector>

class CtCab;
class wxConfigBase;

/// One value of a bag; which() is the kind number stored in the configuration store.
typedef boost::variant<wxString,                      // 0
                       int,                           // 1
                       long,                          // 2
                       double,                        // 3
                       wxColour,                      // 4
                       wxFont,                        // 5
                       wxPen,                         // 6
                       wxBrush,                       // 7
                       bool,                          // 8
                       unsigned short,                // 9
                       CtObjectSmartPtr<CtCab>,       // 10: a nested bag
                       CtObjectSmartPtr<CtObject>>    // 11: kept in memory only
    CtCabValue;

/// The kind numbers of CtCabValue as they appear in the store.
namespace CtCabKind {
enum { eString, eInt, eLong, eDouble, eColour, eFont, ePen, eBrush, eBool, eUShort, eCab, eObject };
}

/// Typed key/value bag; keys are compared by their letters and digits, ignoring case.
class CT_API CtCab : public CtObject {
public:
    CtCab();
    ~CtCab() override;

    /// The form every key is compared in: its ASCII letters and digits, upper-cased.
    static wxString normalizeKey(const wxString& key);

    /// Stores value under key; 20 when the key is present, 52 when it has no letter or digit.
    int addValue(const wxString& key, const CtCabValue& value);
    /// Stores a text (kind 0).
    int addValue(const wxString& key, const wxString& value);
    /// Stores a text (kind 0); keeps literals from turning into booleans.
    int addValue(const wxString& key, const char* value);
    /// Stores a colour (kind 4).
    int addValue(const wxString& key, const wxColour& value);
    /// Stores a font (kind 5).
    int addValue(const wxString& key, const wxFont& value);
    /// Stores a pen (kind 6).
    int addValue(const wxString& key, const wxPen& value);
    /// Stores a brush (kind 7).
    int addValue(const wxString& key, const wxBrush& value);
    /// Stores a nested bag with a reference (kind 10); 55 for null, a bag that holds this one,
    /// or one that would nest deeper than kMaxDepth.
    int addValue(const wxString& key, CtCab* value);

    /// Levels a bag may span, itself the first: a deeper nested bag is refused.
    static constexpr unsigned kMaxDepth = 16;
    /// Levels this bag spans: 1 without nested bags, else 1 + the deepest nested one.
    unsigned depth() const;

    /// The value under key, or null.
    const CtCabValue* getValue(const wxString& key) const;
    /// Copies the value under key into out: 21 when absent, 22 when of another kind.
    template <class T>
    int getValue(const wxString& key, T& out) const
    {
        const CtCabValue* v = getValue(key);
        if (!v)
            return eKeyNotPresent;
        const T* typed = boost::get<T>(v);
        if (!typed)
            return eValueStoredIsOfDifferentType;
        out = *typed;
        return eNoError;
    }
    /// The kind number of the value under key, or -1 when absent.
    int kindOf(const wxString& key) const;
    /// Number of entries.
    size_t numValues() const { return values.size(); }
    /// The normalised keys, in the order they were first added.
    std::vector<wxString> keys() const;

    /// Writes every entry into subgroups of path (relative to the store's current path): 0, or
    /// 55 when nested bags past kMaxDepth levels were left out.
    int saveToConfig(wxConfigBase* config, const wxString& path) const;
    /// Adds every entry found in the subgroups of path; keys already present keep their value.
    /// 0, or 55 when a nested bag past kMaxDepth levels was found and refused (not added).
    int loadFromConfig(wxConfigBase* config, const wxString& path);

private:
    bool holds(const CtCab* other) const;
    int saveAt(wxConfigBase* config, const wxString& path, unsigned level) const;
    int loadAt(wxConfigBase* config, const wxString& path, unsigned level);

    CtAtomTable keyTable;
    std::map<unsigned, CtCabValue> values;
};

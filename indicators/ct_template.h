// A list of configured indicators that can be applied to a chart and kept in a file.
#pragma once

#include "corv_alloc.h"
#include "ct_defs.h"
#include "ct_indicator.h"
#include "ct_object.h"

#include <vector>

class wxFileName;
class wxWindow;

/// An ordered list of configured indicators, stored as a template file (*.tvlt).
class CT_API CtTemplate : public CtObject {
public:
    /// An empty, unmodified template.
    CtTemplate();
    /// A deep copy: every indicator cloned with its parameters and graphics; modified.
    CtTemplate(const CtTemplate& other);
    /// Shares the other's indicators and copies its modified flag.
    CtTemplate& operator=(const CtTemplate& other);
    ~CtTemplate() override;

    /// The number of indicators.
    unsigned numIndics() const;
    /// The indicator at index (no reference handed out), or null past the end.
    const CtIndicator* indicAt(unsigned index) const;
    /// Holds the indicator before position (appended past the end): 0, or 55 for null.
    int addIndicator(CtIndicator* indicator, unsigned position);
    /// Appends the indicators in order: 0, or 55 at the first null (earlier ones stay).
    int addIndicators(const Corv_vector<CtObjectSmartPtr<CtIndicator>>& indicators);
    /// Removes and releases the indicator at index: 0, or 54 past the end.
    int removeAt(unsigned index);
    /// True when the list differs from the file it was last loaded from or saved to.
    bool isModified() const { return modified; }

    /// Replaces the list by the file's indicators: 0; 10 when the file cannot be read as XML
    /// or exceeds the limits of CtXmlLimits, 11 when its indicator list is inconsistent. On
    /// failure the list is unchanged.
    int loadFromFile(const wxFileName& file);
    /// Writes the list to the file through a temporary file renamed over it: 0; 5 for an empty
    /// list (nothing written); 9 when writing fails (an earlier file stays as it was).
    int saveToFile(const wxFileName& file) const;

private:
    Corv_vector<CtObjectSmartPtr<CtIndicator>> indicators;
    mutable bool modified = false;
};

/// The program-wide default template that the preferences name; null when none is loaded.
extern CT_API CtObjectSmartPtr<CtTemplate> gDefaultTemplate;
/// Releases the current default template and holds t (which may be null).
CT_API void setDefaultTemplate(CtTemplate* t);

/// The template's indicators in order (no references handed out).
CT_API std::vector<const CtIndicator*> indicatorsOf(const CtTemplate& tmpl);

/// The template file the user picks in an open chooser over parent; empty when cancelled.
CT_API wxString chooseTemplateToOpen(wxWindow* parent);

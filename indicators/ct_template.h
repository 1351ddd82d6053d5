// A list of configured indicators that can be applied to a chart and kept in a file.
#pragma once

#include "ct_defs.h"
#include "ct_object.h"

class wxFileName;

/// An ordered list of configured indicators, stored as a template file.
class CT_API CtTemplate : public CtObject {
public:
    /// An empty template.
    CtTemplate();
    ~CtTemplate() override;

    /// Replaces the list by the indicators of the file; 10 when it cannot be opened.
    int loadFromFile(const wxFileName& file);
};

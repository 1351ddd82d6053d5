#include "ct_template.h"

#include "ct_errors.h"

#include <wx/filename.h>

CtTemplate::CtTemplate() = default;

CtTemplate::~CtTemplate() = default;

int CtTemplate::loadFromFile(const wxFileName&)
{
    // Template files hold indicator XML, which this build cannot read yet: every file fails
    // to open and the template stays empty.
    return eErrorInOpeningTemplateFile;
}

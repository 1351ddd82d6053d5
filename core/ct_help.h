// The program's help: the user manual and the indicator reference, HTML help books in the
// folder "help" beside the executable.
#pragma once

#include "ct_defs.h"

#include <wx/string.h>

class CtIndicator;
class wxHtmlHelpController;

namespace CtUtils {

/// Opens the manual at section (a page, perhaps with '#anchor'), or at its contents for null.
/// A missing or unreadable book shows nothing; a later call tries again.
CT_API void showHelp(const char* section);
/// Opens the indicator reference at the indicator's page, or at its contents for null.
CT_API void showIndicatorHelp(const CtIndicator* indicator);

/// The page of an indicator in the reference: topics/<group>/<name>.htm, lower case, blanks of
/// the group as '_', native separators.
CT_API wxString indicatorHelpSection(const CtIndicator& indicator);
/// The folder the books are read from: "help" beside the executable, unless overridden.
CT_API wxString helpFolder();
/// Reads the books from another folder from now on (empty: the default); forgets opened books.
CT_API void setHelpFolder(const wxString& folder);
/// Closes the viewers and frees both controllers while the toolkit still runs (application
/// clean-up); a later call of showHelp opens the books again.
CT_API void closeHelp();
/// The manual's controller once its book is open, else null (tests look at what it shows).
CT_API wxHtmlHelpController* manualController();
/// The indicator reference's controller once its book is open, else null.
CT_API wxHtmlHelpController* indicatorController();

} // namespace CtUtils

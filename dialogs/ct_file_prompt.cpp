/*
 * Asks for a path through an installed hook or, without one, through the toolkit's modal file
 * dialog.
 */
#include "ct_file_prompt.h"

#include <wx/filedlg.h>

namespace {
CtFilePromptHook& hook()
{
    // A local static is constructed at the first call, whatever the initialization order of other
    // globals.
    static CtFilePromptHook h;
    return h;
}
} // namespace

wxString ctPromptFile(wxWindow* parent, const wxString& message, const wxString& defaultDir,
                      const wxString& defaultFile, const wxString& wildcard, long style)
{
    if (hook())
        return hook()(message, defaultFile, wildcard, style);
    wxFileDialog dialog(parent, message, defaultDir, defaultFile, wildcard, style);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return dialog.GetPath();
}

void setFilePromptHook(CtFilePromptHook h)
{
    hook() = std::move(h);
}

/*
 * Passes a message box request to the installed hook if there is one, otherwise to wxMessageBox;
 * the hook never receives parent.
 */
#include "ct_message_box.h"

#include <wx/msgdlg.h>

namespace {
CtMessageBoxHook& hook()
{
    static CtMessageBoxHook h;
    return h;
}
} // namespace

int ctMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    if (hook())
        return hook()(text, caption, style);
    return wxMessageBox(text, caption, style, parent);
}

void setMessageBoxHook(CtMessageBoxHook h)
{
    hook() = std::move(h);
}

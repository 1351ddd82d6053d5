/*
 * Cleans the typed symbol and name each time they are read, and lets OK through only when the
 * cleaned symbol is valid. The name is not checked, so it may be empty.
 */
#include "dlg_security.h"

#include "ct_window_placement.h"

#include "ct_help.h"
#include "ct_message_box.h"
#include "ct_symbol_list.h"
#include "ct_utils.h"

#include <wx/intl.h>

namespace {

// A tab or line break typed into a name would break the list file's line format.
wxString cleaned(const wxString& text)
{
    wxString out;
    // Control characters are dropped, not replaced by a blank: "AB", a tab and "C" give "ABC".
    for (wxUniChar c : text)
        if (c >= 0x20 && c != 0x7f)
            out += c;
    // Stripping comes last, so blanks that stood behind a leading or trailing control character go
    // too.
    return out.Strip(wxString::both);
}

} // namespace

DlgSecurity::DlgSecurity(wxWindow* parent) : FBDlgSecurityBase(parent, wxID_ANY, _("Add Security"))
{
    ctGrowToFit(*this);
    ctCentreOnParent(*this);
}

wxString DlgSecurity::getSymbol() const
{
    return cleaned(m_textSymbol->GetValue());
}

wxString DlgSecurity::getFullName() const
{
    return cleaned(m_textFullName->GetValue());
}

void DlgSecurity::OnHelp(wxCommandEvent&)
{
    CtUtils::showHelp("topics/yahoo_download.htm#adding_security");
}

void DlgSecurity::OnOK(wxCommandEvent& event)
{
    // The check sees the same cleaned text callers get, while the message quotes the raw input.
    const wxString symbol = getSymbol();
    if (!CtSymbolList::isValidSymbol(symbol)) {
        ctMessageBox(wxString::Format(_("Symbol '%s' is not a valid symbol."), m_textSymbol->GetValue()), _("Error"),
                     wxOK | wxICON_ERROR | wxCENTRE);
        m_textSymbol->SetFocus();
        return;
    }
    event.Skip();
}

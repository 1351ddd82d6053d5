/*
 * Asks for the day of a stock split and the share numbers before and after it. The caller may
 * preset date and ratio before ShowModal; they are shown on initialisation and read back on OK. A
 * preset date is shown but locked.
 */
#include "dlg_split.h"

#include "ct_window_placement.h"
#include "ct_edit_fields.h"
#include "ct_message_box.h"
#include "ct_utils.h"

#include <wx/artprov.h>
#include <wx/intl.h>

DlgSplit::DlgSplit(wxWindow* parent)
    : FBDlgSplitBase(parent, wxID_ANY, _("Stock Split"), wxDefaultPosition, wxSize(276, 205))
{
    m_bitmapIcon->SetBitmap(wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_OTHER));
    Layout();
    ctGrowToFit(*this);
    ctCentreOnParent(*this);
}

void DlgSplit::onInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    TransferDataToWindow();
    m_bitmapIcon->SetBitmap(wxArtProvider::GetBitmap(wxART_TIP, wxART_OTHER));
    m_datePicker->Enable(date == 0);
    Layout();
}

bool DlgSplit::TransferDataToWindow()
{
    if (date == 0) {
        m_datePicker->SetValue(wxDateTime::Today());
    } else {
        // The date may be a bar stamp or a local midnight; either names one calendar day.
        const CtCalendarDate d = CtUtils::dateOf(date);
        m_datePicker->SetValue(wxDateTime(wxDateTime::wxDateTime_t(d.day), wxDateTime::Month(d.month - 1), d.year));
    }
    // The numerator is the old number of shares: a ratio of 1/2 shows 1 old and 2 new, the initial
    // 0/1 shows 0 and 1.
    m_textOldShares->ChangeValue(wxString::Format("%d", ratio.numerator()));
    m_textNewShares->ChangeValue(wxString::Format("%d", ratio.denominator()));
    return true;
}

bool DlgSplit::TransferDataFromWindow()
{
    wxDateTime day = m_datePicker->GetValue();
    // Drops the time of day, so the value stored is local midnight in milliseconds.
    day.ResetTime();
    const int64 chosen = day.GetValue().GetValue();
    CtSplitRatio read(0);
    CtEditFields::SplitField field = CtEditFields::eNoSplitField;
    const wxString message =
        CtEditFields::readSplitShares(m_textOldShares->GetValue(), m_textNewShares->GetValue(), read, field);
    date = chosen;
    if (!message.empty()) {
        ctMessageBox(message, "Tavelor", wxOK | wxICON_ERROR);
        // The message may concern neither field; then it is shown without moving the focus.
        wxTextCtrl* text = field == CtEditFields::eOldShares   ? m_textOldShares
                           : field == CtEditFields::eNewShares ? m_textNewShares
                                                               : nullptr;
        if (text) {
            text->SetFocus();
            text->SetSelection(-1, -1);
        }
        return false;
    }
    // Assigned only now, so refused shares leave the previous ratio in place.
    ratio = read;
    return true;
}

/*
 * Edits one daily bar held in the public member quote, which the caller sets after construction
 * and before ShowModal. A timestamp of 0 marks a new bar and decides both whether the date can be
 * chosen and whether a stamp is made on OK. The fields are filled when the dialog is initialised,
 * and quote is written back only after all five values have been accepted.
 */
#include "dlg_quote.h"

#include "ct_window_placement.h"
#include "ct_edit_fields.h"
#include "ct_message_box.h"
#include "ct_utils.h"

#include <wx/intl.h>

namespace {

// The messages of the editor and its small dialogs carry the short name.
const char* const kCaption = "Tavelor";

} // namespace

DlgQuote::DlgQuote(wxWindow* parent) : FBDlgQuoteBase(parent, wxID_ANY, _("Quote"), wxDefaultPosition, wxSize(208, 290))
{
    quote = CtQuote{};
    // Hidden before Layout so that the sizer leaves no room for them.
    for (wxWindow* w : {static_cast<wxWindow*>(m_staticTextOpenInterest), static_cast<wxWindow*>(m_textOpenInterest),
                        static_cast<wxWindow*>(m_staticTextNav), static_cast<wxWindow*>(m_textNav)})
        w->Hide();
    Layout();
    ctGrowToFit(*this);
    ctCentreOnParent(*this);
}

// The order must match the texts in TransferDataFromWindow, whose error index is looked up here.
// Any index outside 0 to 4 gives null.
wxTextCtrl* DlgQuote::getField(int i) const
{
    wxTextCtrl* const fields[] = {m_textOpen, m_textHigh, m_textLow, m_textClose, m_textVolume};
    return i >= 0 && i < 5 ? fields[i] : nullptr;
}

void DlgQuote::onInitDialog(wxInitDialogEvent& event)
{
    event.Skip(); // the toolkit's initialisation runs TransferDataToWindow
    TransferDataToWindow();
    // The date of an existing bar is its key: it cannot be changed here.
    m_datePicker->Enable(quote.timestamp == 0);
}

bool DlgQuote::TransferDataToWindow()
{
    if (quote.timestamp == 0) {
        m_datePicker->SetValue(wxDateTime::Today());
    } else {
        const CtCalendarDate d = CtUtils::barDate(quote.timestamp);
        // wxDateTime counts months from 0, so March, month 3, is passed as 2.
        m_datePicker->SetValue(wxDateTime(wxDateTime::wxDateTime_t(d.day), wxDateTime::Month(d.month - 1), d.year));
    }
    m_textOpen->ChangeValue(wxString::Format("%4.4lf", quote.open));
    m_textHigh->ChangeValue(wxString::Format("%4.4lf", quote.high));
    m_textLow->ChangeValue(wxString::Format("%4.4lf", quote.low));
    m_textClose->ChangeValue(wxString::Format("%4.4lf", quote.close));
    m_textVolume->ChangeValue(wxString::Format("%.0lf", quote.volume));
    return true;
}

bool DlgQuote::TransferDataFromWindow()
{
    using namespace CtEditFields;
    const wxString texts[eNumQuoteFields] = {m_textOpen->GetValue(), m_textHigh->GetValue(), m_textLow->GetValue(),
                                             m_textClose->GetValue(), m_textVolume->GetValue()};
    // Works on copies, so a refused entry leaves quote as it was.
    double values[eNumQuoteFields] = {quote.open, quote.high, quote.low, quote.close, quote.volume};
    const int bad = readQuoteValues(texts, values);
    if (bad >= 0) {
        ctMessageBox(invalidQuoteMessage(), kCaption, wxOK | wxICON_ERROR);
        getField(bad)->SetFocus();
        getField(bad)->SetSelection(-1, -1);
        return false;
    }
    // An existing bar keeps its stamp untouched, as that is the key it is found by.
    if (quote.timestamp == 0) {
        // The bar's stamp by the program's one rule for a calendar date.
        const wxDateTime date = m_datePicker->GetValue();
        quote.timestamp = CtUtils::dailyTimestamp(date.GetYear(), int(date.GetMonth()) + 1, date.GetDay());
    }
    quote.open = values[eOpen];
    quote.high = values[eHigh];
    quote.low = values[eLow];
    quote.close = values[eClose];
    quote.volume = values[eVolume];
    return true;
}

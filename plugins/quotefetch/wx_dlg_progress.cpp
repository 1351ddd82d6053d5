/*
 * Shows the counts and times of a run and lets the user end it. Each finished item goes through
 * incrementSuccess or incrementError, then updateProgress moves the gauge and the times and, at
 * the end, swaps Cancel for OK. The first initialisation disables the parent window and
 * Show(false) enables it again. The details list is created only in that initialisation, so code
 * that uses it tests for null. CtDownloadProgress adds the category line, the detail rows and a
 * question before cancelling.
 */
#include "wx_dlg_progress.h"

#include "ct_window_placement.h"

#include "ct_message_box.h"

#include <wx/display.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>

wxDlgProgress::wxDlgProgress(wxWindow* parent, int mask, bool details)
    : wxDlgProgressBase(parent, wxID_ANY, _("Progress Status"), wxDefaultPosition, wxSize(479, 219)),
      rowsMask(mask), allowDetails(details)
{
    // Pairs each mask bit with the addresses of its two members, so the loop can null them after
    // destroying the windows. A mask of eRemaining | eErrors leaves two rows on the left and none
    // on the right; showValue and formatSeconds accept the nulls.
    std::pair<int, std::pair<wxStaticText**, wxStaticText**>> rows[] = {
        {eRemaining, {&m_labelRemaining, &m_valueRemaining}},
        {eSuccessful, {&m_labelSuccessful, &m_valueSuccessful}},
        {eErrors, {&m_labelErrors, &m_valueErrors}},
        {eEstimated, {&m_labelEstimated, &m_valueEstimated}},
        {eElapsed, {&m_labelElapsed, &m_valueElapsed}},
        {eRemainingTime, {&m_labelRemainingTime, &m_valueRemainingTime}},
    };
    for (auto& [bit, row] : rows)
        if (!(rowsMask & bit)) {
            (*row.first)->Destroy();
            (*row.second)->Destroy();
            *row.first = *row.second = nullptr;
        }
    if (!allowDetails)
        m_buttonDetails->Hide();
    ctCentreOnParent(*this);
}

bool wxDlgProgress::Show(bool show)
{
    // The parent is enabled before the dialog hides, so that the platform can activate it again.
    // Clearing the pointer leaves a second Show(false) nothing to enable.
    if (!show && disabledParent) {
        disabledParent->Enable();
        disabledParent = nullptr;
    }
    return wxDlgProgressBase::Show(show);
}

void wxDlgProgress::showValue(wxStaticText* value, unsigned n)
{
    if (!value)
        return;
    const wxString text = wxString::Format("%u", n);
    if (value->GetLabel() != text)
        value->SetLabel(text);
}

void wxDlgProgress::resetCounters()
{
    progress.reset();
    showValue(m_valueRemaining, 0);
    showValue(m_valueSuccessful, 0);
    showValue(m_valueErrors, 0);
    // Makes the next updateProgress with a total above zero set the gauge range again.
    total = 0;
    cancelled = false;
    if (detailsList)
        detailsList->DeleteAllItems();
    // Folds an open details list through its own handler, which also shrinks the dialog; the
    // handler reads nothing from the event.
    if (showingDetails) {
        wxCommandEvent toggle(wxEVT_BUTTON, m_buttonDetails->GetId());
        OnShowDetails(toggle);
    }
}

void wxDlgProgress::setRemaining(unsigned n)
{
    if (!m_valueRemaining)
        return;
    progress.setRemaining(n);
    showValue(m_valueRemaining, n);
}

void wxDlgProgress::incrementSuccess()
{
    // The count changes first, because the labels and updateProgress read their numbers from
    // progress.
    progress.addSuccess();
    showValue(m_valueSuccessful, progress.successful());
    showValue(m_valueRemaining, progress.remaining());
    updateProgress();
}

void wxDlgProgress::incrementError()
{
    progress.addError();
    showValue(m_valueErrors, progress.errors());
    showValue(m_valueRemaining, progress.remaining());
    updateProgress();
}

void wxDlgProgress::updateProgress()
{
    const unsigned done = progress.done();
    const unsigned all = progress.all();
    // The range is set before SetValue, as the gauge needs a value within its range.
    if (all != total) {
        // The gauge takes an int range.
        m_gauge->SetRange(int(std::min(all, 0x7fffffffu)));
        total = all;
    }
    m_gauge->SetValue(int(std::min(done, 0x7fffffffu)));
    // Until the first item is done the time labels keep their earlier text.
    if (done > 0) {
        const CtProgressCounts::Times t = CtProgressCounts::times(all, done, progress.elapsedSeconds());
        formatSeconds(t.elapsed, m_valueElapsed);
        formatSeconds(t.estimated, m_valueEstimated);
        formatSeconds(t.remaining, m_valueRemainingTime);
    }
    if (done == all) {
        m_sdbSizerCancel->Disable();
        m_sdbSizerOK->Enable();
    }
}

void wxDlgProgress::formatSeconds(unsigned s, wxStaticText* text)
{
    if (!text)
        return;
    // The :: picks the free function; without it the member of the same name would hide it.
    const wxString shown = ::formatSeconds(s);
    if (text->GetLabel() != shown)
        text->SetLabel(shown);
}

void wxDlgProgress::OnInitDialog(wxInitDialogEvent& event)
{
    // Showing the dialog modally at the end of a run initialises it again; the counts of the
    // run must survive that.
    if (initialised) {
        event.Skip();
        return;
    }
    initialised = true;
    // OK stays disabled until updateProgress finds all items done.
    m_sdbSizerOK->Disable();
    event.Skip();
    resetCounters();
    // The disabled window is remembered for Show(false); without a parent nothing is disabled.
    if (wxWindow* parent = GetParent()) {
        disabledParent = wxGetTopLevelParent(parent);
        if (disabledParent)
            disabledParent->Disable();
    }
    SetClientSize(GetSizer()->GetMinSize());
    Layout();
    Enable();
    Update();
    if (allowDetails) {
        // Hidden and outside the sizer at first; OnShowDetails moves it into a box on demand.
        detailsList = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL);
        detailsList->Hide();
    }
}

void wxDlgProgress::OnShowDetails(wxCommandEvent&)
{
    if (!detailsList)
        return;
    wxSize client = GetClientSize();
    if (showingDetails) {
        // Takes the present height of the box, including any resizing by the user, and keeps it
        // for the next opening: 400 less 190 gives 210, and opening again gives 400.
        wxSizerItem* item = m_sizerMain->GetItem(detailBox);
        detailHeight = item ? item->GetSize().GetHeight() : detailBox->GetSize().GetHeight();
        client.SetHeight(client.GetHeight() - detailHeight);
        // The list must leave the sizer and the static box before the box is deleted, since a
        // window destroys its children.
        detailBox->Detach(detailsList);
        m_sizerMain->Detach(detailBox);
        detailsList->Hide();
        detailsList->Reparent(this);
        delete detailBox; // takes its static box with it

        detailBox = nullptr;
        m_buttonDetails->SetLabel(_("Show &Details"));
    } else {
        // The first opening has no earlier height, so the client height doubles, for example from
        // 200 to 400.
        client.SetHeight(client.GetHeight() + (detailHeight > 0 ? detailHeight : client.GetHeight()));
        detailBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Detail Status"));
        detailsList->Reparent(detailBox->GetStaticBox());
        detailBox->Add(detailsList, 1, wxEXPAND | wxALL, 5);
        // Goes in just above the OK and Cancel row, which must stay the last item: with five items
        // the index is 4.
        m_sizerMain->Insert(m_sizerMain->GetItemCount() - 1, detailBox, 1, wxEXPAND | wxALL, 5);
        detailsList->Show();
        m_buttonDetails->SetLabel(_("Hide &Details"));
    }
    // Switched before fitDetails, which widens the dialog only while the list is shown.
    showingDetails = !showingDetails;
    SetClientSize(client);
    m_sizerMain->SetDimension(wxPoint(0, 0), client);
    Layout();
    fitDetails();
}

void wxDlgProgress::fitDetails()
{
    if (!detailsList)
        return;
    // A message wider than its column would be cut short: the columns widen to their longest
    // texts, and a shown list widens the dialog to show them, as far as the screen allows.
    ctWidenColumnsToTexts(*detailsList);
    int columns = 0;
    for (int column = 0; column < detailsList->GetColumnCount(); ++column)
        columns += detailsList->GetColumnWidth(column);
    // Columns of 560 in a list 430 wide miss 130, so a dialog 479 wide grows to 609 if the screen
    // allows. The limit is never below the present width, so the dialog does not shrink.
    const int missing = columns - detailsList->GetClientSize().GetWidth();
    if (!showingDetails || missing <= 0)
        return;
    const wxSize size = GetSize();
    const int widest = std::max(size.GetWidth(), wxDisplay(this).GetClientArea().GetWidth());
    SetSize(std::min(size.GetWidth() + missing, widest), size.GetHeight());
    Layout();
}

void wxDlgProgress::finish(int id)
{
    // A modeless dialog has no modal loop to end: it is hidden, which enables its parent.
    if (IsModal())
        EndModal(id);
    else {
        SetReturnCode(id);
        Show(false);
    }
}

void wxDlgProgress::OnCancel(wxCommandEvent&)
{
    // A hook that returns false refuses the cancelling: the dialog stays open and the flag is
    // unchanged.
    if (cancelHook && !cancelHook())
        return;
    cancelled = true;
    finish(wxID_CANCEL);
}

void wxDlgProgress::OnOK(wxCommandEvent&)
{
    if (okHook && !okHook())
        return;
    // Set before finish, so code that continues once the dialog closes reads the right outcome.
    cancelled = false;
    finish(wxID_OK);
}

CtDownloadProgress::CtDownloadProgress(wxWindow* parent) : wxDlgProgress(parent)
{
    // Fills the row that the form leaves empty above the gauge.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Processing symbols of category:")), 0, wxALL, 5);
    categoryLabel = new wxStaticText(this, wxID_ANY, _("NONE"));
    row->Add(categoryLabel, 1, wxALL, 5);
    m_sizerTop->Add(row, 1, wxEXPAND, 0);
    Layout();
}

void CtDownloadProgress::setCategoryLabel(const wxString& text)
{
    categoryLabel->SetLabel(text);
    // The dialog was sized to "NONE": a category name or the closing line is longer.
    ctGrowToFit(*this);
    Layout();
}

wxString CtDownloadProgress::getCategoryLabel() const
{
    return categoryLabel->GetLabel();
}

void CtDownloadProgress::addDetailRow(const wxString& symbol, const wxString& message)
{
    // Before the first initialisation there is no list, and the row is dropped.
    if (!detailsList)
        return;
    const long row = detailsList->InsertItem(detailsList->GetItemCount(), symbol);
    // The message is translated here, so callers pass the untranslated text.
    detailsList->SetItem(row, 1, wxGetTranslation(message));
    fitDetails();
}

void CtDownloadProgress::OnInitDialog(wxInitDialogEvent& event)
{
    // Read before the base call, which sets the flag and creates the list.
    const bool first = !initialised;
    wxDlgProgress::OnInitDialog(event);
    // Later initialisations keep the list, so the columns go in once; a gauge width of 450 gives
    // 150 and 300.
    if (first && detailsList) {
        const int w = m_gauge->GetClientSize().GetWidth();
        detailsList->InsertColumn(0, _("Symbol"), wxLIST_FORMAT_LEFT, w / 3);
        detailsList->InsertColumn(1, _("Description"), wxLIST_FORMAT_LEFT, w - w / 3);
    }
}

void CtDownloadProgress::OnCancel(wxCommandEvent& event)
{
    // Only Yes goes on to the base handler, where the hook may still refuse.
    if (ctMessageBox(_("Do you really want to cancel downloading?"), "Corvanta Tavelor", wxYES_NO | wxICON_QUESTION,
                     this) == wxYES)
        wxDlgProgress::OnCancel(event);
}

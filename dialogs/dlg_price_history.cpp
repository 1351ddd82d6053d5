/*
 * Runs the editor for the daily bars of one security. Edits go into a CtHistoryEditModel that is
 * created when the dialog is initialised; after a change the handlers point the list at the
 * model's history again, repaint it and enable Save. Whether Save is enabled is also the record of
 * unsaved edits: closing asks a question only while it is on, and a successful store turns it off.
 * The split list is a child window that calls back into applySplit and selectDate. While readOnly
 * is set, the editing handlers return at once.
 */
#include "dlg_price_history.h"

#include "ct_application.h"
#include "ct_window_placement.h"
#include "ct_errors.h"
#include "ct_help.h"
#include "ct_message_box.h"
#include "dlg_quote.h"
#include "dlg_split.h"
#include "dlg_split_details.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

const char* const kCaption = "Tavelor";

// Null without an application object; the constructor then makes the dialog read-only.
CtDatabase* currentDatabase()
{
    CtApplication* app = CtApplication::getApp();
    return app ? app->currentDatabase() : nullptr;
}

} // namespace

DlgPriceHistory::DlgPriceHistory(unsigned securityId, wxWindow* parent)
    : FBDlgPriceHistoryBase(parent, wxID_ANY, _("Price History"), wxDefaultPosition, wxSize(772, 467)),
      securityId(securityId)
{
    CtDatabase* db = currentDatabase();
    readOnly = !db || db->isReadOnly();
    if (readOnly)
        for (wxButton* b : {m_buttonAdd, m_buttonModify, m_buttonDelete, m_buttonSplit, m_buttonDetectSplits})
            b->Disable();
    // Starts disabled because mayDiscard takes an enabled Save to mean unsaved edits.
    m_sdbSizerSave->Disable();
    ctGrowToFit(*this);
    ctCentreOnParent(*this);
}

DlgPriceHistory::~DlgPriceHistory()
{
    // At once, not at the next idle time: the list calls back into this editor.
    delete splitDetails;
    splitDetails = nullptr;
}

void DlgPriceHistory::onInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    // A second init event must not replace the model, as that would drop the edits it holds.
    if (model)
        return;
    model = std::make_unique<CtHistoryEditModel>(currentDatabase(), securityId);
    if (CtSecurity* security = model->getSecurity()) {
        SetTitle(security->getTicker());
    } else if (!readOnly) {
        // An id the database does not know: there is nothing to edit or store.
        readOnly = true;
        for (wxButton* b : {m_buttonAdd, m_buttonModify, m_buttonDelete, m_buttonSplit, m_buttonDetectSplits})
            b->Disable();
    }
    if (m_listHistory->GetColumnCount() == 0) {
        // Six equal columns: a client width of 760 gives 126 pixels each, the remainder staying
        // free at the right.
        const int width = m_listHistory->GetClientSize().GetWidth() / 6;
        m_listHistory->InsertColumn(0, _("Date"), wxLIST_FORMAT_LEFT, width);
        for (const char* name : {"Open", "High", "Low", "Close", "Volume"})
            m_listHistory->InsertColumn(m_listHistory->GetColumnCount(), wxGetTranslation(name), wxLIST_FORMAT_RIGHT,
                                        width);
    }
    showModelHistory();
}

// Needed after an edit because the model may by then show its private copy instead of the history
// the list was given before. Without a model the list gets null.
void DlgPriceHistory::showModelHistory()
{
    m_listHistory->setHistory(model ? model->shownHistory() : nullptr);
}

// Repaints from row to the end, since an edit can move or rescale everything below it. The row is
// clamped first: with 10 rows left, row 12 becomes 9. An empty list returns earlier, because
// std::clamp must not get an upper bound of -1 under a lower bound of 0.
void DlgPriceHistory::refreshFrom(long row)
{
    const long count = m_listHistory->GetItemCount();
    if (count == 0)
        return;
    row = std::clamp(row, 0L, count - 1);
    m_listHistory->RefreshItems(row, count - 1);
}

void DlgPriceHistory::changed()
{
    if (!readOnly)
        m_sdbSizerSave->Enable();
}

bool DlgPriceHistory::mayDiscard() const
{
    if (!m_sdbSizerSave->IsEnabled())
        return true;
    return ctMessageBox(_("Changes have not been saved.\nAre you sure to close and loose the changes?"),
                        "Corvanta Tavelor Evra 2010", wxYES_NO | wxICON_QUESTION) == wxYES;
}

// The first call can create the private copy, so the list is moved over to it here; otherwise it
// would go on drawing from the old history. Null before the dialog is initialised.
CtPriceHistory* DlgPriceHistory::getEditableHistory()
{
    if (!model)
        return nullptr;
    CtPriceHistory* h = model->getEditableHistory();
    if (h && m_listHistory->getHistory() != h)
        showModelHistory();
    return h;
}

void DlgPriceHistory::onItemSelected(wxListEvent&)
{
    if (readOnly)
        return;
    m_buttonModify->Enable();
    m_buttonDelete->Enable();
}

void DlgPriceHistory::onItemDeselected(wxListEvent&)
{
    // With several rows selected, losing one keeps the buttons on; they go off with the last.
    if (readOnly || m_listHistory->GetSelectedItemCount() > 0)
        return;
    m_buttonModify->Disable();
    m_buttonDelete->Disable();
}

void DlgPriceHistory::onAdd(wxCommandEvent&)
{
    if (readOnly || !model)
        return;
    DlgQuote dlg(this);
    if (dlg.ShowModal() != wxID_OK)
        return;
    // A negative row means the model took nothing, so neither the list nor Save changes.
    const long row = model->addQuote(dlg.quote);
    if (row < 0)
        return;
    showModelHistory();
    refreshFrom(row);
    m_listHistory->EnsureVisible(row);
    changed();
}

void DlgPriceHistory::onModify(wxCommandEvent&)
{
    if (readOnly || !model)
        return;
    const std::vector<long> rows = m_listHistory->selectedRows();
    if (rows.size() > 1) {
        ctMessageBox(_("More than one quote is selected.\nYou can modify only one record at a time."), kCaption,
                     wxOK | wxICON_ERROR, this);
        return;
    }
    DlgQuote dlg(this);
    // The bar has to be copied into dlg.quote before ShowModal, which fills the fields from it.
    // Its non-zero timestamp also locks the date.
    if (rows.empty() || !model->getRowQuote(rows.front(), dlg.quote)) {
        ctMessageBox(_("No quote is selected.\nPlease select the quote you want to modify."), kCaption,
                     wxOK | wxICON_ERROR, this);
        return;
    }
    if (dlg.ShowModal() != wxID_OK || !model->modifyQuote(rows.front(), dlg.quote))
        return;
    showModelHistory();
    // The date could not change, so the bar keeps its row and one repaint is enough.
    m_listHistory->RefreshItem(rows.front());
    changed();
}

void DlgPriceHistory::onDelete(wxCommandEvent&)
{
    if (readOnly || !model)
        return;
    const std::vector<long> rows = m_listHistory->selectedRows();
    if (rows.empty()) {
        ctMessageBox(_("No quote is selected.\nPlease select the quote you want to delete."), kCaption,
                     wxOK | wxICON_ERROR, this);
        return;
    }
    if (rows.size() > 1 &&
        ctMessageBox(_("More than one quote is selected.\nAre you sure you want to delete each of them?"), kCaption,
                     wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    // The rows go to the model in one call, because deleting them singly would shift the numbers
    // of those still to come.
    if (model->deleteRows(rows) == 0)
        return;
    // The virtual list keeps its selection by row number; the rows now hold other bars.
    for (long r : rows)
        m_listHistory->SetItemState(r, 0, wxLIST_STATE_SELECTED);
    showModelHistory();
    // Bars below a deleted row move up. If the last rows were deleted, rows.front() lies past the
    // end and refreshFrom clamps it.
    refreshFrom(rows.front());
    m_buttonModify->Disable();
    m_buttonDelete->Disable();
    changed();
}

void DlgPriceHistory::onSplit(wxCommandEvent&)
{
    // Asking for the editable copy first also keeps the split dialog from opening when there are
    // no bars.
    if (readOnly || !getEditableHistory())
        return;
    DlgSplit dlg(this);
    // The ratio is old over new, so its denominator holds the new shares. One old share for two
    // new ones calls applySplit(date, 2, 1), which halves the earlier prices: 100 becomes 50.
    if (dlg.ShowModal() == wxID_OK)
        applySplit(dlg.date, dlg.ratio.denominator(), dlg.ratio.numerator());
}

// Also called by the split list, so it checks readOnly and the model itself. The bars are listed
// newest first, which puts the rescaled ones below the split day and makes the repaint run to the
// end.
void DlgPriceHistory::applySplit(int64 date, int newShares, int oldShares)
{
    if (readOnly || !model)
        return;
    const long row = model->applySplit(date, newShares, oldShares);
    if (row < 0)
        return;
    showModelHistory();
    refreshFrom(row);
    if (m_listHistory->GetItemCount() > 0)
        m_listHistory->EnsureVisible(std::min(row, long(m_listHistory->GetItemCount()) - 1));
    changed();
}

void DlgPriceHistory::selectDate(int64 date)
{
    const long row = model ? model->rowOfDate(date) : -1;
    if (row < 0 || row >= m_listHistory->GetItemCount())
        return;
    m_listHistory->EnsureVisible(row);
    m_listHistory->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void DlgPriceHistory::onDetectSplits(wxCommandEvent&)
{
    if (readOnly || !model || !model->shownHistory())
        return;
    if (!splitDetails)
        splitDetails = new DlgSplitDetails(this);
    // A list already on screen is only brought forward. Detecting again would clear its entries,
    // including those added or changed by hand.
    if (splitDetails->IsShown()) {
        splitDetails->Raise();
        splitDetails->SetFocus();
        return;
    }
    if (splitDetails->detect(model->shownHistory()) > 0)
        splitDetails->Show();
    else
        ctMessageBox(_("No split detected"), kCaption, wxOK | wxICON_INFORMATION, this);
}

void DlgPriceHistory::onSave(wxCommandEvent&)
{
    // Without an edited copy there is nothing to store.
    if (!model || !model->editedHistory())
        return;
    const int rc = model->save();
    if (rc != eNoError) {
        // Nothing is lost: the edits stay, and so does Save, for another try.
        ctMessageBox(wxString::Format("%s\n%s%s", _("The changes could not be saved."), _("Error description: "),
                                      ctErrorDesc(rc)),
                     kCaption, wxOK | wxICON_ERROR, this);
        return;
    }
    // From here mayDiscard lets the dialog close without a question, until the next edit.
    m_sdbSizerSave->Disable();
}

void DlgPriceHistory::onCancel(wxCommandEvent&)
{
    if (mayDiscard())
        EndModal(wxID_CANCEL);
}

void DlgPriceHistory::onClose(wxCloseEvent& event)
{
    // When the close cannot be vetoed, the question is skipped, since a No could not be honoured.
    if (event.CanVeto() && !mayDiscard()) {
        event.Veto();
        return;
    }
    // Ended here: the toolkit's own close would press Cancel and ask a second time.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        event.Skip();
}

void DlgPriceHistory::onHelp(wxCommandEvent&)
{
    CtUtils::showHelp("topics/price_history.htm#price_history_dialog");
}

// The price-history editor: inspect and edit the daily bars of one security, apply and detect
// stock splits, and store the result.
#pragma once

#include "ct_defs.h"
#include "ct_history_edit_model.h"
#include "forms/fb_dlg_price_history.h"

#include <memory>

class DlgSplitDetails;

/// "Price History": the bars of a security newest first, edited through a CtHistoryEditModel;
/// nothing reaches the database before Save.
class CT_API DlgPriceHistory : public FBDlgPriceHistoryBase {
public:
    /// For the security of that full id in the current database.
    DlgPriceHistory(unsigned securityId, wxWindow* parent);
    ~DlgPriceHistory() override;

    /// The private copy of the bars, made at the first call (null without bars).
    CtPriceHistory* getEditableHistory();
    /// Scales the bars before date by oldShares/newShares and shows the split day's row.
    void applySplit(int64 date, int newShares, int oldShares);
    /// Selects (beside any other selection), focuses and shows the first row on or after date.
    void selectDate(int64 date);

    /// The edits behind the dialog, its list and its split list (null before Detect Splits).
    CtHistoryEditModel& getModel() const { return *model; }
    WndHistListCtrl* getList() const { return m_listHistory; }
    DlgSplitDetails* getSplitDetails() const { return splitDetails; }

    void onClose(wxCloseEvent& event) override;
    void onInitDialog(wxInitDialogEvent& event) override;
    void onItemDeselected(wxListEvent& event) override;
    void onItemSelected(wxListEvent& event) override;
    void onAdd(wxCommandEvent& event) override;
    void onModify(wxCommandEvent& event) override;
    void onDelete(wxCommandEvent& event) override;
    void onDetectSplits(wxCommandEvent& event) override;
    void onSplit(wxCommandEvent& event) override;
    void onCancel(wxCommandEvent& event) override;
    void onHelp(wxCommandEvent& event) override;
    void onSave(wxCommandEvent& event) override;

private:
    void showModelHistory();
    void refreshFrom(long row);
    void changed();
    bool mayDiscard() const;

    unsigned securityId;
    std::unique_ptr<CtHistoryEditModel> model;
    DlgSplitDetails* splitDetails = nullptr;
    bool readOnly = true;
};

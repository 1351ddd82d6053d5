// The modeless list of splits found in a history, to check, correct and apply one by one.
#pragma once

#include "ct_defs.h"
#include "ct_object.h"
#include "ct_price_history.h"
#include "ct_split_detection.h"
#include "forms/fb_dlg_split_details.h"

#include <memory>
#include <vector>

class DlgPriceHistory;

/// "Split Details": the splits of the last detection with their dates and ratios; Apply hands
/// an entry to the editor, which scales the bars before it.
class CT_API DlgSplitDetails : public FBDlgSplitDetailsBase {
public:
    /// Parented to the editor; no history and no entries yet.
    explicit DlgSplitDetails(DlgPriceHistory* editor);
    ~DlgSplitDetails() override;

    /// Empties the list, holds h and lists the splits found in it; returns how many.
    int detect(const CtPriceHistory* h);
    /// The entries, one per row in row order.
    const std::vector<CtSplitEntry>& getEntries() const { return entries; }
    /// The list (tests).
    wxListCtrl* getList() const { return m_listSplits; }

    void onInitDialog(wxInitDialogEvent& event) override;
    void onItemDeselected(wxListEvent& event) override;
    void onItemSelected(wxListEvent& event) override;
    void onAdd(wxCommandEvent& event) override;
    void onModify(wxCommandEvent& event) override;
    void onDelete(wxCommandEvent& event) override;
    void onApply(wxCommandEvent& event) override;
    void onApplyAll(wxCommandEvent& event) override;
    void onHelp(wxCommandEvent& event) override;
    void onClose(wxCommandEvent& event) override;

private:
    void insertRow(long position, const CtSplitEntry& entry);
    void removeRow(long position);
    void recolour(long from);
    void enableEntryButtons(bool enable);
    long selectedRow() const;

    class ModalWatch;

    DlgPriceHistory* editor;
    std::unique_ptr<ModalWatch> modalWatch;
    CtObjectSmartPtr<CtPriceHistory> history;
    std::vector<CtSplitEntry> entries;
};

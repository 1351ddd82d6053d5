// The stock-split dialog: the date a split came into effect and its ratio.
#pragma once

#include "ct_defs.h"
#include "ct_split_detection.h"
#include "forms/fb_dlg_split.h"

/// "Stock Split": a date and the old and new number of shares. The caller fills date (0: none,
/// the date can be chosen) and ratio, and reads both after OK.
class CT_API DlgSplit : public FBDlgSplitBase {
public:
    explicit DlgSplit(wxWindow* parent);

    bool TransferDataToWindow() override;
    /// Takes the date (local midnight of the chosen day) and the shares; refused shares are
    /// reported and keep the dialog open.
    bool TransferDataFromWindow() override;
    void onInitDialog(wxInitDialogEvent& event) override;

    /// The date control and the two share fields (tests).
    wxDatePickerCtrl* getDateCtrl() const { return m_datePicker; }
    wxTextCtrl* getOldSharesField() const { return m_textOldShares; }
    wxTextCtrl* getNewSharesField() const { return m_textNewShares; }

    int64 date = 0;              ///< ms since 1970; 0 for no date
    CtSplitRatio ratio{0, 1};    ///< old number of shares over new number of shares
};

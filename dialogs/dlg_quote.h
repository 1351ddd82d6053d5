// The quote dialog: one daily bar entered or edited.
#pragma once

#include "ct_defs.h"
#include "ct_price_history.h"
#include "forms/fb_dlg_quote.h"

/// "Quote": date, open, high, low, close and volume of one bar. The caller fills quote (a
/// timestamp of 0 is a new bar, whose date can be chosen) and reads it back after OK.
class CT_API DlgQuote : public FBDlgQuoteBase {
public:
    explicit DlgQuote(wxWindow* parent);

    bool TransferDataToWindow() override;
    /// Takes the date (new bars only) and the five values; a value that is not a positive
    /// number is reported, focused and selected, and keeps the dialog open.
    bool TransferDataFromWindow() override;
    void onInitDialog(wxInitDialogEvent& event) override;

    /// The date control and the fields, in the order open, high, low, close, volume (tests).
    wxDatePickerCtrl* getDateCtrl() const { return m_datePicker; }
    wxTextCtrl* getField(int i) const;

    CtQuote quote;
};

// The progress dialog of a download run: a general progress dialog and the downloader's own.
#pragma once

#include "ct_progress_counts.h"
#include "forms/fb_dlg_progress.h"

#include <functional>

class wxListCtrl;
class wxStaticBoxSizer;

/// Gauge, counts, times and an optional details list; shown modeless while a run counts.
class wxDlgProgress : public wxDlgProgressBase {
public:
    /// Summary rows (bits of the rows mask).
    enum { eRemaining = 1, eSuccessful = 2, eErrors = 4, eEstimated = 8, eElapsed = 16, eRemainingTime = 32 };
    /// A hook asked before Cancel or OK ends the dialog: false keeps it open.
    using Hook = std::function<bool()>;

    explicit wxDlgProgress(wxWindow* parent, int rowsMask = 255, bool allowDetails = true);

    /// Hiding also enables the parent window that the dialog disabled.
    bool Show(bool show = true) override;
    /// Counts to 0, clock restarted, details emptied and hidden.
    void resetCounters();
    /// Gauge, times and buttons from the counts.
    void updateProgress();
    void incrementSuccess();
    void incrementError();
    void setRemaining(unsigned n);
    /// Shows formatSeconds(s) in text when it differs from what is shown.
    static void formatSeconds(unsigned s, wxStaticText* text);

    bool isCancelled() const { return cancelled; }
    const CtProgressCounts& counts() const { return progress; }
    unsigned getTotal() const { return total; }
    /// The details list (null before the dialog is initialised).
    wxListCtrl* getDetailsList() const { return detailsList; }
    bool detailsShown() const { return showingDetails; }
    /// Shows or hides the details, as the "Show Details" button does.
    void toggleDetails()
    {
        wxCommandEvent press(wxEVT_BUTTON, m_buttonDetails->GetId());
        OnShowDetails(press);
    }
    void setCancelHook(Hook hook) { cancelHook = std::move(hook); }
    void setOkHook(Hook hook) { okHook = std::move(hook); }

protected:
    void OnInitDialog(wxInitDialogEvent& event) override;
    void OnShowDetails(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;
    void OnOK(wxCommandEvent& event) override;
    /// Ends the dialog with id, modal or not.
    void finish(int id);
    void showValue(wxStaticText* value, unsigned n);
    /// Widens the detail columns to their texts, and a shown list's dialog to its columns.
    void fitDetails();

    int rowsMask;
    unsigned total = 0;
    CtProgressCounts progress;
    bool cancelled = false;
    wxWindow* disabledParent = nullptr;
    bool allowDetails;
    bool showingDetails = false;
    bool initialised = false;
    wxListCtrl* detailsList = nullptr;
    wxStaticBoxSizer* detailBox = nullptr;
    int detailHeight = 0;
    Hook cancelHook;
    Hook okHook;
};

/// The downloader's progress dialog: the category line, Symbol/Description details and a
/// question before cancelling.
class CtDownloadProgress : public wxDlgProgress {
public:
    explicit CtDownloadProgress(wxWindow* parent);
    void setCategoryLabel(const wxString& text);
    wxString getCategoryLabel() const;
    /// A details row: the symbol, then the message translated.
    void addDetailRow(const wxString& symbol, const wxString& message);

protected:
    void OnInitDialog(wxInitDialogEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

private:
    wxStaticText* categoryLabel;
};

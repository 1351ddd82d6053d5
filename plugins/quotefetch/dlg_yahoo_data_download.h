// The download dialog: one page per symbol list, and the run that downloads the ticked symbols.
#pragma once

#include "ct_data_interfaces.h"
#include "ct_download_schedule.h"
#include "ct_http.h"
#include "forms/fb_dlg_yahoo_data_download.h"

#include <wx/filename.h>

#include <functional>
#include <map>
#include <memory>

class CtDownloadProgress;
class CtYahooDownloadThread;
class PanelSymbolSelection;
class wxeListbook;

class DlgYahooDataDownload : public FBDlgYahooDataDownloadBase {
public:
    /// Configuration key of the page selected when the dialog was last closed.
    static const char* const kLastPageKey;

    explicit DlgYahooDataDownload(wxWindow* parent = nullptr);
    ~DlgYahooDataDownload() override;

    wxeListbook* getBook() const { return m_listbook; }
    /// The panel of a page, or null.
    PanelSymbolSelection* getPanel(std::size_t page) const;
    /// The folder of the list files.
    const wxFileName& getCacheFolder() const { return cacheFolder; }
    /// The progress dialog of the run under way, or null.
    CtDownloadProgress* getProgress() const { return progress; }
    /// True from Start until the run has imported its last transfer.
    bool isRunning() const { return running; }
    /// Transfers started and not yet imported.
    std::size_t runningTransfers() const { return threads.size(); }
    /// Transfers started by the run under way or the last one.
    std::size_t startedTransfers() const { return startedCount; }
    /// Histories stored by the run under way or the last one.
    unsigned storedHistories() const { return storedCount; }
    /// Processor count the batches are cut for (the machine's by default).
    void setCpuCount(int n) { cpuCount = n; }
    /// Limits of the transfers.
    void setHttpOptions(const CtHttpOptions& options) { httpOptions = options; }

protected:
    void OnInitDialog(wxInitDialogEvent& event) override;
    void OnActivateApp(wxActivateEvent& event) override;
    void OnPageChanged(wxBookCtrlEvent& event) override;
    void OnStartDownload(wxCommandEvent& event) override;
    void OnHelp(wxCommandEvent& event) override;
    void OnClose(wxCommandEvent& event) override;
    /// Imports the answer of the transfer that ended.
    void OnEndPerform(CtHttpEndEvent& event);
    void OnCloseWindow(wxCloseEvent& event);

private:
    void loadPage(int index);
    void runDownload(CtDatabase* db, const CtSymbolsByCategory& symbols);
    /// Runs the event loop in turns, sleeping between them, while condition holds.
    void waitWhile(const std::function<bool()>& condition);
    void countOutcome(const wxString& symbol, bool success, const char* message);
    /// One error row for a category whose symbols cannot be downloaded; they leave the run.
    void skipCategory(const wxString& name, std::size_t symbols, const char* message);

    wxFileName cacheFolder;
    std::map<int, std::unique_ptr<CtYahooDownloadThread>> threads;
    CtDownloadProgress* progress = nullptr;
    CtObjectSmartPtr<CtCategory> currentCategory;
    int cpuCount = 0;
    CtHttpOptions httpOptions;
    bool running = false;
    unsigned storedCount = 0;
    std::size_t startedCount = 0;

    wxDECLARE_EVENT_TABLE();
};

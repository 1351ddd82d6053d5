#include "dlg_yahoo_data_download.h"

#include "ct_window_placement.h"

#include "ct_application.h"
#include "ct_help.h"
#include "ct_message_box.h"
#include "ct_symbol_list.h"
#include "ct_utils.h"
#include "ct_yahoo_download_thread.h"
#include "panel_symbol_selection.h"
#include "wx_config_ex.h"
#include "wx_dlg_progress.h"
#include "wxe_listbook.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/thread.h>
#include <wx/utils.h>

#include <algorithm>

const char* const DlgYahooDataDownload::kLastPageKey = "downloader/yahoo/last_cat";

wxBEGIN_EVENT_TABLE(DlgYahooDataDownload, wxDialog)
    EVT_CT_HTTP_END_RANGE(-1, -1, DlgYahooDataDownload::OnEndPerform)
    EVT_CLOSE(DlgYahooDataDownload::OnCloseWindow)
wxEND_EVENT_TABLE()

DlgYahooDataDownload::DlgYahooDataDownload(wxWindow* parent)
    : FBDlgYahooDataDownloadBase(parent, wxID_ANY, _("Yahoo! Data download"))
{
    ctCentreOnParent(*this);
}

DlgYahooDataDownload::~DlgYahooDataDownload()
{
    // Threads still running (only if the dialog dies inside a run) are aborted and joined.
    threads.clear();
    currentCategory.reset();
}

PanelSymbolSelection* DlgYahooDataDownload::getPanel(std::size_t page) const
{
    if (page >= m_listbook->GetPageCount())
        return nullptr;
    return dynamic_cast<PanelSymbolSelection*>(m_listbook->GetPage(page));
}

void DlgYahooDataDownload::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    m_bitmapInfo->SetBitmap(wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_OTHER));
    cacheFolder = wxFileName::DirName(CtSymbolList::cacheFolder());
    CtSymbolList::seed(cacheFolder.GetPath(), CtSymbolList::seedFolder());
    for (const wxString& file : CtSymbolList::listFiles(cacheFolder.GetPath()))
        addCategoryPage(m_listbook, wxFileName(file).GetName());
    m_sdbSizerOK->SetLabel(_("Close"));
    wxActivateEvent activate(wxEVT_ACTIVATE_APP, true);
    activate.SetEventObject(this);
    GetEventHandler()->ProcessEvent(activate);
}

void DlgYahooDataDownload::OnActivateApp(wxActivateEvent& event)
{
    event.Skip();
    const long count = long(m_listbook->GetPageCount());
    long page = count - 2;
    if (CtApplication* app = CtApplication::getApp())
        app->getConfig().Read(kLastPageKey, &page, count - 2);
    // A stored index from a store edited by hand, or from a time with more lists, is ignored.
    if (page > 0 && page < count)
        m_listbook->SetSelection(std::size_t(page));
    else if (count > 0)
        loadPage(m_listbook->GetSelection() == wxNOT_FOUND ? 0 : m_listbook->GetSelection());
}

void DlgYahooDataDownload::loadPage(int index)
{
    if (PanelSymbolSelection* panel = index >= 0 ? getPanel(std::size_t(index)) : nullptr)
        panel->loadSymbolList(cacheFolder.GetPath(), m_listbook->GetPageText(std::size_t(index)));
}

void DlgYahooDataDownload::OnPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    loadPage(event.GetSelection());
}

void DlgYahooDataDownload::OnHelp(wxCommandEvent&)
{
    CtUtils::showHelp("topics/yahoo_download.htm");
}

void DlgYahooDataDownload::OnClose(wxCommandEvent& event)
{
    if (running)
        return;
    if (CtApplication* app = CtApplication::getApp())
        app->getConfig().Write(kLastPageKey, long(m_listbook->GetSelection()));
    event.Skip();
}

void DlgYahooDataDownload::OnCloseWindow(wxCloseEvent& event)
{
    // The run waits inside this dialog's handlers for transfers that post to it.
    if (running && event.CanVeto()) {
        event.Veto();
        return;
    }
    event.Skip();
}

void DlgYahooDataDownload::OnStartDownload(wxCommandEvent&)
{
    if (running)
        return;
    CtSymbolsByCategory symbols;
    std::size_t total = 0;
    for (std::size_t i = 0; i < m_listbook->GetPageCount(); ++i) {
        if (PanelSymbolSelection* panel = getPanel(i)) {
            std::vector<CtSymbolRecord>& list = symbols[m_listbook->GetPageText(i)];
            panel->getTickedSymbols(list);
            total += list.size();
        }
    }
    if (total == 0) {
        ctMessageBox(_("No symbol is selected."), "Tavelor", wxOK | wxICON_ERROR);
        return;
    }
    CtTickerClash clash;
    if (findTickerClash(symbols, clash)) {
        ctMessageBox(wxString::Format(_("Symbols '%s' and '%s' would both be stored as '%s' in category %s.\n"
                                        "Please tick only one of them."),
                                      clash.first, clash.second, clash.ticker, clash.category),
                     "Tavelor", wxOK | wxICON_ERROR);
        return;
    }
    CtObjectSmartPtr<CtDatabase> db(CtApplication::getApp() ? CtApplication::getApp()->currentDatabase() : nullptr);
    if (!db)
        return;

    running = true;
    storedCount = 0;
    startedCount = 0;
    m_buttonStart->Disable();
    m_sdbSizerOK->Disable();
    progress = new CtDownloadProgress(this);
    progress->Show();
    progress->setRemaining(unsigned(std::min<std::size_t>(total, 0xffffffffu)));
    runDownload(db.get(), symbols);

    if (!progress->isCancelled()) {
        // Every finished run marks the database, whatever it stored: the mark says which
        // service fills it, and a run that found everything up to date is still one of its runs.
        db->setClientData("DOWNLOADER", "Yahoo!", 7);
        progress->setCategoryLabel(_("All processing completed."));
        progress->ShowModal();
    }
    progress->Destroy();
    progress = nullptr;
    currentCategory.reset();
    running = false;
    m_buttonStart->Enable();
    m_sdbSizerOK->Enable();
}

void DlgYahooDataDownload::waitWhile(const std::function<bool()>& condition)
{
    // Every transfer ends with exactly one end event, delivered by the event loop: waiting for
    // the events is enough, and the sleep keeps the wait from spinning a processor.
    while (condition()) {
        // Inside a yield already (a handler called from one), only the queued events are run.
        if (wxTheApp) {
            wxTheApp->Yield(true);
            wxTheApp->ProcessPendingEvents();
        }
        if (condition())
            wxMilliSleep(5);
    }
}

void DlgYahooDataDownload::countOutcome(const wxString& symbol, bool success, const char* message)
{
    if (!progress)
        return;
    progress->addDetailRow(symbol, message);
    if (success)
        progress->incrementSuccess();
    else
        progress->incrementError();
}

void DlgYahooDataDownload::skipCategory(const wxString& name, std::size_t symbols, const char* message)
{
    // The category's symbols leave the run instead of waiting in the remaining count of a run
    // that has ended; its one row is counted as one error, so the counts still add up to the
    // rows shown and the run can finish.
    const unsigned left = progress->counts().remaining();
    const unsigned drop = unsigned(std::min<std::size_t>(symbols, left));
    progress->setRemaining(left - drop + 1);
    countOutcome(name, false, message);
}

void DlgYahooDataDownload::runDownload(CtDatabase* db, const CtSymbolsByCategory& symbols)
{
    const CtDownloadScheduler schedule(cpuCount > 0 ? cpuCount : wxThread::GetCPUCount());
    int nextId = 6000;
    for (const auto& [name, records] : symbols) {
        waitWhile([this] { return !threads.empty(); });
        if (progress->isCancelled())
            break;
        if (records.empty())
            continue;
        progress->setCategoryLabel(name);
        // Every list file has its page, but only a name of the category dialog's form names a
        // category: a list named otherwise is refused here, before the database sees it.
        if (!CtSymbolList::isValidCategoryName(name)) {
            skipCategory(name, records.size(), wxTRANSLATE("Not a valid category name"));
            continue;
        }
        currentCategory = db->getCategory(name);
        if (!currentCategory) {
            if (db->addCategory(name) == 0)
                currentCategory = db->getCategory(name);
            if (!currentCategory) {
                skipCategory(name, records.size(), wxTRANSLATE("Error while adding category"));
                continue;
            }
        }
        std::size_t index = 0;
        while (index < records.size() && !progress->isCancelled()) {
            const unsigned batch = schedule.nextBatch(records.size() - index);
            for (unsigned i = 0; i < batch && !progress->isCancelled(); ++i, ++index) {
                const CtSymbolRecord& r = records[index];
                auto thread = std::make_unique<CtYahooDownloadThread>(this, nextId, r, httpOptions);
                const int64 last = CtYahooImport::lastStoredTime(currentCategory.get(), r.symbol);
                CtYahooDownloadThread* t = thread.get();
                threads[nextId++] = std::move(thread);
                ++startedCount;
                t->Download(CtYahooRequest::buildRequestUrl(r.symbol, last), new wxMemoryOutputStream);
            }
            waitWhile([this, &schedule] { return schedule.mustWait(threads.size()); });
        }
    }
    waitWhile([this] { return !threads.empty(); });
}

void DlgYahooDataDownload::OnEndPerform(CtHttpEndEvent& event)
{
    auto it = threads.find(event.GetId());
    if (it == threads.end())
        return; // not a transfer of this run
    std::unique_ptr<CtYahooDownloadThread> thread = std::move(it->second);
    threads.erase(it);
    thread->Wait();
    const std::string bytes = thread->receivedBytes();
    const CtImportOutcome outcome = CtYahooImport::importAnswer(
        currentCategory.get(), thread->getSymbol(), thread->getFullName(), event.getHttpCode(), bytes.data(),
        bytes.size());
    if (outcome.stored)
        ++storedCount;
    countOutcome(thread->getSymbol(), outcome.success, outcome.message);
}

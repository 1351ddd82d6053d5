/*
 * Reads the current database's "DOWNLOADER" mark and opens the modal download dialog unless
 * another service's mark is found. The database is looked up again on each call, so no state is
 * kept between them. The dialog writes the mark itself, after a run that was not cancelled.
 */
#include "ct_yahoo_data_downloader.h"

#include "corv_alloc.h"
#include "ct_application.h"
#include "ct_message_box.h"
#include "dlg_yahoo_data_download.h"

#include <wx/frame.h>
#include <wx/intl.h>

#include <cstring>

wxString CtYahooDataDownloader::getLabel() const
{
    return _("From Yahoo!");
}

bool CtYahooDataDownloader::isEnabled() const
{
    const CtApplication* app = CtApplication::getApp();
    const CtDatabase* db = app ? app->currentDatabase() : nullptr;
    return db && !db->isReadOnly();
}

bool CtYahooDataDownloader::acceptsMark(const char* value, unsigned length)
{
    // Written as the six characters and their terminating zero; either form is ours.
    if (!value || length == 0)
        return true;
    // The length test comes first so that memcmp never reads past a shorter value. With length 7
    // the last byte must be zero: "Yahoo!2" is refused.
    return (length == 6 || length == 7) && std::memcmp(value, "Yahoo!", 6) == 0 && (length == 6 || value[6] == '\0');
}

void CtYahooDataDownloader::execute()
{
    CtApplication* app = CtApplication::getApp();
    CtObjectSmartPtr<CtDatabase> db(app ? app->currentDatabase() : nullptr);
    // A non-null db also proves app non-null, which the topFrame call below relies on.
    if (!db)
        return;
    char* value = nullptr;
    unsigned length = 0;
    const int rc = db->getClientData("DOWNLOADER", &value, &length);
    const bool ours = rc != 0 || acceptsMark(value, length);
    if (value)
        CorvFree(value);
    if (!ours) {
        ctMessageBox(_("Current database was not populated from Yahoo!."), _("Error"), wxOK | wxICON_ERROR | wxCENTRE);
        return;
    }
    // Over the main window, centred on it, as every other dialog of the program.
    DlgYahooDataDownload dlg(app->topFrame());
    dlg.ShowModal();
}

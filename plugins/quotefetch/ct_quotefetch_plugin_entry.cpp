// Entry of the quote download plug-in: hands its downloader to the program at load.
#include "ct_api.h"
#include "ct_application.h"
#include "ct_yahoo_data_downloader.h"

CT_PLUGIN_ENTRY bool tvlxMain(int reason)
{
    // The application keeps the downloader from here on; unloading has nothing to undo.
    if (reason == 1)
        if (CtApplication* app = CtApplication::getApp()) {
            CtObjectSmartPtr<CtYahooDataDownloader> downloader(new CtYahooDataDownloader);
            app->registerDataDownloader(downloader.get());
        }
    return true;
}

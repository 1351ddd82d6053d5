// Entry of the history database plug-in.
#include "ct_api.h"
#include "tvl_data_provider.h"

CT_PLUGIN_ENTRY bool tvlxMain(int reason)
{
    if (reason == ePluginLoad) {
        gTvlDataProvider = new TvlDataProvider;
        CtDataProviderRepository::instance()->addObj(gTvlDataProvider.get());
    } else if (reason == ePluginUnload) {
        CtDataProviderRepository::instance()->delObj(gTvlDataProvider.get());
        // The last reference goes here, which shuts SQLite down.
        gTvlDataProvider.reset();
    }
    return true;
}

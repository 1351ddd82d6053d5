// Entry of the MetaStock reader plug-in: registers its provider at load, removes it at unload.
#include "ct_api.h"
#include "ct_ms_data_provider.h"

namespace {
CtObjectSmartPtr<CtMsDataProvider> gProvider;
}

CT_PLUGIN_ENTRY bool tvlxMain(int reason)
{
    if (reason == 1) {
        gProvider = new CtMsDataProvider;
        CtDataProviderRepository::instance()->addObj(gProvider.get());
    } else if (reason == 2 && gProvider) {
        CtDataProviderRepository::instance()->delObj(gProvider.get());
        gProvider.reset();
    }
    return true;
}

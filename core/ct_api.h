// The interface the program exports to its plug-ins: the one header a plug-in includes.
//
// Contract in brief:
// - Every plug-in exports `CT_PLUGIN_ENTRY bool tvlxMain(int reason)`: reason 1 at load
//   (a provider plug-in creates its provider and registers it with
//   CtDataProviderRepository::instance()->addObj), reason 2 at unload (delObj, then release).
// - Shared objects (CtObject) are created with the plug-in's own new and die through their
//   virtual destructor on the last release, in whichever module that happens.
// - Interface results carry no reference: the receiver holds them in a CtObjectSmartPtr at once.
// - Operations return the int codes of ct_errors.h; a database announces changes through
//   CtDataChangeReactorMgr.
#pragma once

#include "ct_defs.h"
#include "ct_object.h"
#include "ct_atom.h"
#include "ct_price_history.h"
#include "ct_errors.h"
#include "ct_utils.h"
#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_data_change.h"
#include "ct_series.h"
#include "ct_calculator.h"
#include "wx_config_ex.h"
#include "ct_cab.h"
#include "ct_indicator_registry.h"
#include "ct_plugin_loader.h"

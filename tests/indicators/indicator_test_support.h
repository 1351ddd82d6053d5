// What the indicator tests share: catalog indicators by name, and drawable kinds by the label
// a user sees.
#pragma once

#include "ct_drawable.h"
#include "ct_ta_catalog.h"
#include "ct_talib_indicator.h"

#include <gtest/gtest.h>

namespace tvltest {

/// A new indicator of the library's function of that name.
inline CtObjectSmartPtr<TaLibIndicator> indicator(const char* name)
{
    const CtTaFunction* h = nullptr;
    EXPECT_EQ(TA_SUCCESS, CtTaCatalog::getFuncHandle(name, &h)) << name;
    return CtObjectSmartPtr<TaLibIndicator>(new TaLibIndicator(h));
}

/// The registered drawable kind whose display text is the label (a failure when none is).
inline CtAtom kindNamed(const char* label)
{
    for (const CtAtom& name : CtDrawableRepository::instance()->getObjNames())
        if (CtDrawableRepository::instance()->getObj(name)->getDisplayText() == label)
            return name;
    ADD_FAILURE() << label;
    return CtAtom();
}

} // namespace tvltest

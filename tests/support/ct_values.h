// Parameter values of indicators as the tests write them.
#pragma once

#include "ct_indicator.h"

namespace tvltest {

/// An integer parameter value.
inline CtValue intValue(int v)
{
    CtValue value{};
    value.type = eInt32;
    value.value.i32 = v;
    return value;
}

/// A real parameter value.
inline CtValue realValue(double v)
{
    CtValue value{};
    value.type = eDouble;
    value.value.d = v;
    return value;
}

} // namespace tvltest

// Graphic objects that draw series in a chart zone.
#pragma once

#include "ct_defs.h"
#include "ct_object.h"

/// Base of every drawable kind; the kinds are cloned from prototypes.
class CT_API CtDrawable : public CtObject {
public:
    /// A new copy of the same kind (count 0).
    virtual CtDrawable* clone() const = 0;

protected:
    CtDrawable() = default;
    CtDrawable(const CtDrawable& other) : CtObject(other) {}
};

#include "ct_object.h"

void CtObject::release() const
{
    if (refCount > 0)
        --refCount;
    // A release made by our own teardown only counts down; the outer release decides.
    if (inTeardown)
        return;
    if (refCount != 0) {
        inTeardown = true;
        teardown();
        inTeardown = false;
        if (refCount != 0)
            return;
    }
    // Keep the flag set while dying so that releases from inside the destructor
    // (parts dropping their back-references) cannot delete us a second time.
    inTeardown = true;
    delete this;
}

// Intrusive reference counting shared by every object that crosses a module boundary.
#pragma once

#include "ct_defs.h"

/// Reference-counted base; release deletes at 0 and lets an object drop its own back-references.
class CT_API CtObject {
public:
    /// Takes one more reference.
    void addRef() const { ++refCount; }
    /// Drops one reference; runs teardown while references remain, deletes at 0.
    void release() const;
    /// Number of holders.
    unsigned numRefs() const { return refCount; }

protected:
    CtObject() = default;
    /// A copy is a new object: it never inherits the original's count.
    CtObject(const CtObject&) {}
    CtObject& operator=(const CtObject&) { return *this; }
    virtual ~CtObject() = 0;
    /// Hook to drop references that lead back to this object; may run many times.
    virtual void teardown() const {}

private:
    mutable std::uint32_t refCount = 0;
    mutable bool inTeardown = false;
};

inline CtObject::~CtObject() {}

/// Holds exactly one reference on a CtObject (or nothing).
template <class T>
class CtObjectSmartPtr {
public:
    CtObjectSmartPtr() = default;
    CtObjectSmartPtr(T* p) : ptr(p) { if (ptr) ptr->addRef(); }
    CtObjectSmartPtr(const CtObjectSmartPtr& o) : ptr(o.ptr) { if (ptr) ptr->addRef(); }
    CtObjectSmartPtr(CtObjectSmartPtr&& o) noexcept : ptr(o.ptr) { o.ptr = nullptr; }
    /// Checked view of another class's pointer: null when the object is not a T.
    template <class U>
    explicit CtObjectSmartPtr(const CtObjectSmartPtr<U>& o) : ptr(dynamic_cast<T*>(o.get()))
    {
        if (ptr) ptr->addRef();
    }
    ~CtObjectSmartPtr() { reset(); }

    CtObjectSmartPtr& operator=(T* p)
    {
        // Take the new reference first so that assigning the held object keeps it alive.
        if (p) p->addRef();
        T* old = ptr;
        ptr = p;
        if (old) old->release();
        return *this;
    }
    CtObjectSmartPtr& operator=(const CtObjectSmartPtr& o) { return *this = o.ptr; }
    CtObjectSmartPtr& operator=(CtObjectSmartPtr&& o) noexcept
    {
        if (this != &o) {
            T* old = ptr;
            ptr = o.ptr;
            o.ptr = nullptr;
            if (old) old->release();
        }
        return *this;
    }

    /// Releases the held object first, then holds p when it is a T.
    template <class U>
    CtObjectSmartPtr& assignDynamicCast(U* p)
    {
        reset();
        ptr = dynamic_cast<T*>(p);
        if (ptr) ptr->addRef();
        return *this;
    }

    /// Releases the held object, if any.
    void reset()
    {
        T* old = ptr;
        ptr = nullptr;
        if (old) old->release();
    }

    T* get() const { return ptr; }
    operator T*() const { return ptr; }
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }
    explicit operator bool() const { return ptr != nullptr; }

private:
    T* ptr = nullptr;
};

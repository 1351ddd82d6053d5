// Prototypes by name, as the scheme and drawable repositories keep them.
#pragma once

#include "corv_alloc.h"
#include "ct_atom.h"
#include "ct_errors.h"
#include "ct_object.h"

#include <map>

template <class T>
class CtPrototypeMap {
public:
    /// Stores a prototype under its name, replacing an earlier one; 0 (56 for null).
    int add(T* obj)
    {
        if (!obj)
            return eInvalidObject;
        map[obj->getName()] = obj;
        return eNoError;
    }
    /// The registered names in ascending atom order.
    Corv_vector<CtAtom> names() const
    {
        Corv_vector<CtAtom> out;
        out.reserve(map.size());
        for (const auto& entry : map)
            out.push_back(entry.first);
        return out;
    }
    /// The prototype of that name, or null.
    T* get(const CtAtom& name) const
    {
        auto it = map.find(name);
        return it != map.end() ? it->second.get() : nullptr;
    }
    void clear() { map.clear(); }

private:
    std::map<CtAtom, CtObjectSmartPtr<T>, CtAtomLess> map;
};

#pragma once

#include "platform/core/Object.h"

#include <algorithm>
#include <vector>

namespace quarrow::inline platform {

/// Knows every live Object, and destroys those that have lost their last owner when the main loop says it is safe.
class Heap {
public:
    void add(Object& object);
    void discard(detail::Life& life);

    /// Destroys the discarded objects that no new Ref has rescued, and those that only they owned.
    void collect();

    /// Destroys every object, including those that own each other.
    void destroyAll();

    std::size_t size() const { return _objects.size(); }
    /// Every live object, in no particular order.
    const std::vector<Object*>& objects() const { return _objects; }

    /// How many live objects are a T.
    template <class T>
    std::size_t count() const {
        return std::ranges::count_if(_objects, [](Object* object) { return dynamic_cast<T*>(object) != nullptr; });
    }

private:
    void destroy(Object& object);

    std::vector<Object*> _objects;
    std::vector<detail::Hold<detail::Grip::Watching>> _discarded;
};

}

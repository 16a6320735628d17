/*
 * Keeps live objects in a flat list in which each knows its own slot, and destroys ownerless ones
 * in batches from a queue of discarded lives.
 */
#include "platform/core/Heap.h"

namespace quarrow::inline platform {

void Heap::add(Object& object) {
    object._heapIndex = _objects.size();
    _objects.push_back(&object);
}

void Heap::discard(detail::Life& life) {
    if (!std::exchange(life.awaitsCollection, true)) {
        _discarded.emplace_back(&life);
    }
}

void Heap::collect() {
    while (!_discarded.empty()) {
        for (const auto& hold : std::exchange(_discarded, {})) {
            // Cleared before the check, so that a rescued object can be queued again later.
            hold.life()->awaitsCollection = false;
            if (hold.object() && hold.life()->owners == 0) {
                destroy(*hold.object());
            }
        }
    }
}

void Heap::destroyAll() {
    for (collect(); !_objects.empty(); collect()) {
        destroy(*_objects.back());
    }
}

void Heap::destroy(Object& object) {
    // The last object fills the freed slot, so removal needs no search: destroying slot 1 of 4
    // moves slot 3 there.
    _objects.back()->_heapIndex = object._heapIndex;
    _objects[object._heapIndex] = _objects.back();
    _objects.pop_back();

    // Pointers expire first, so that none reaches the object while its destructors run.
    object._life->object = nullptr;
    delete &object;
}

}

/*
 * Keeps the current Runtime's singletons in a table indexed by a slot number per type, next to a
 * list that owns them in order of creation. Lookups read the table, store() writes both, and the
 * destructor empties the list from its newest entry back, collecting the heap after each release.
 */
#include "platform/core/Runtime.h"

#include "platform/core/Heap.h"
#include "platform/core/ProcessGuards.h"

#include <vector>

namespace quarrow::inline platform {

struct Runtime::State {
    struct Singleton {
        std::size_t slot;
        std::shared_ptr<void> ownership;
    };

    Heap heap;
    std::vector<void*> instances;
    std::vector<Singleton> inOrderOfCreation;

    void releaseNewest() {
        // Holds the ownership until the function returns, so the slot is already null when it is
        // dropped and find() cannot return a dying instance.
        const Singleton newest = std::move(inOrderOfCreation.back());
        inOrderOfCreation.pop_back();
        instances[newest.slot] = nullptr;
    }
};

Runtime::State* Runtime::_current = nullptr;

Runtime::Runtime() : _state(std::make_unique<State>()) {
    if (_current) {
        throw std::logic_error("Only one Runtime can exist at a time");
    }
    // Set after the check: a second Runtime that throws leaves the first one current.
    _current = _state.get();
    guardTheProcess();
}

Runtime::~Runtime() {
    // A destructor may bring a singleton back, so go on until nothing is left.
    do {
        _state->heap.collect();
        while (!_state->inOrderOfCreation.empty()) {
            _state->releaseNewest();
            _state->heap.collect();
        }
        _state->heap.destroyAll();
    } while (!_state->inOrderOfCreation.empty());
    // Cleared last, because destructors run above may still call heap(), find() or get().
    _current = nullptr;
}

Object* Runtime::owner() {
    return &get<Object>();
}

Heap& Runtime::heap() {
    return state().heap;
}

Runtime::State& Runtime::state() {
    if (!_current) {
        throw std::logic_error("There is no Runtime");
    }
    return *_current;
}

std::size_t Runtime::newSlot() noexcept {
    // Outlives any Runtime, so a type keeps its slot in the next one, whose table starts empty.
    static std::size_t count = 0;
    return count++;
}

void* Runtime::lookUp(std::size_t slot) noexcept {
    return _current && slot < _current->instances.size() ? _current->instances[slot] : nullptr;
}

void Runtime::store(std::size_t slot, void* instance, std::shared_ptr<void> ownership) {
    State& current = state();
    // Never shrinks the table: with 5 entries, storing slot 2 leaves 5.
    current.instances.resize(std::max(current.instances.size(), slot + 1));
    current.instances[slot] = instance;
    // A replaced instance stays alive, since a caller further up may still hold a plain reference to it.
    current.inOrderOfCreation.push_back({slot, std::move(ownership)});
}

std::shared_ptr<void> Runtime::keep(Object* object) {
    return std::make_shared<Ref<Object>>(object);
}

}

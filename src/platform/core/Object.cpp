/*
 * Tracks who still needs an Object through its Life, a separate record of owner and watcher counts
 * that can outlive it. Dropping the last owner passes a live object to the Heap, and the record is
 * deleted once its object is cleared and both counts are zero.
 */
#include "platform/core/Object.h"

#include "platform/core/Heap.h"
#include "platform/core/Runtime.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace quarrow::inline platform {
namespace detail {
namespace {

void freeIfUnused(Life& life) {
    if (!life.object && life.owners == 0 && life.watchers == 0) {
        delete &life;
    }
}

}

Life* lifeOf(const Object* object) noexcept {
    return object ? object->_life : nullptr;
}

void releaseOwner(Life& life) noexcept {
    if (--life.owners > 0) {
        return;
    }
    if (life.object) {
        Runtime::heap().discard(life);
    } else {
        freeIfUnused(life);
    }
}

void releaseWatcher(Life& life) noexcept {
    --life.watchers;
    freeIfUnused(life);
}

void throwEmptyPointer() {
    throw EmptyPointerError();
}

}

// The first count is the constructor's own, so that a Ref made and dropped in a constructor discards nothing.
// Maker::adopt gives it up. The watcher is the object itself.
Object::Object() : _life(new detail::Life{.object = this, .owners = 1, .watchers = 1}) {}

Object::~Object() {
    // The object is still set when destruction comes before adopt, as when a subclass constructor
    // throws. The constructor's own count then has to be given back here.
    const bool wasAdopted = _life->object == nullptr;
    if (!wasAdopted) {
        _life->object = nullptr;
        --_life->owners;
    }
    detail::releaseWatcher(*_life);
}

std::string Object::className() const {
    return classNameOf(typeid(*this));
}

std::string classNameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free; on failure it returns null and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' ignores scopes inside template arguments: a::Box<b::Item>
    // gives Box<b::Item>.
    const auto lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

void Maker::adopt(Object& object) {
    Runtime::heap().add(object);
    // From make() the count goes from 2, the constructor's and the Ref's, to 1.
    --object._life->owners;
}

}

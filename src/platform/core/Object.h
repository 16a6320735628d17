#pragma once

#include "platform/core/Ref.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace quarrow::inline platform {

class Wiring;

/// Thrown by `->` and `*` on an empty Ref or an expired Weak.
class EmptyPointerError : public std::logic_error {
public:
    EmptyPointerError() : std::logic_error("Access through an empty reference") {}
};

/// Base of everything that has an identity. Made by make(), owned by Refs, and destroyed by the main loop once the
/// last Ref has gone, so that an object may drop itself from inside its own callback.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Releases listeners, children, textures and endless tweens. May be called twice, and leaves an object that is
    /// still safe to touch. An override ends by calling its base.
    virtual void dispose() { _disposed = true; }
    bool disposed() const { return _disposed; }

    /// Says what a bean, command or view needs from the injection context. An override begins by calling its base.
    virtual void wire(Wiring& /*wiring*/) {}

    /// The name of the object's exact class, without namespaces.
    std::string className() const;

protected:
    Object();

    /// Runs after the constructors of all subclasses; anything that calls an overridable hook belongs here.
    /// An override normally begins by calling its base.
    virtual void construct() {}

private:
    friend struct Maker;
    friend class Heap;
    friend detail::Life* detail::lifeOf(const Object* object) noexcept;

    detail::Life* _life;
    std::size_t _heapIndex = 0;
    bool _disposed = false;
};

/// The name of a class, without namespaces.
std::string classNameOf(const std::type_info& type);

/// The one place where objects are allocated. A class with a private constructor says `friend Maker;`.
struct Maker {
    template <class T, class... Args>
    static T* allocate(Args&&... args) {
        return new T(std::forward<Args>(args)...);
    }

    /// Hands a new object, by now held by a Ref, to the Heap.
    static void adopt(Object& object);
    static void construct(Object& object) { object.construct(); }
};

/// Runs T's constructor and then its construct().
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> made = Maker::allocate<T>(std::forward<Args>(args)...);
    Maker::adopt(*made.object());
    Maker::construct(*made.object());
    return made;
}

/// Disposes of the object, if there is one, and empties the pointer.
template <class T, detail::Grip grip>
void disposeAndReset(detail::Pointer<T, grip>& pointer) {
    if (const Ref<Object> object = std::exchange(pointer, nullptr).object()) {
        object->dispose();
    }
}

}

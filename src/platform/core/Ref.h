#pragma once

#include "platform/core/Life.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace quarrow::inline platform {
namespace detail {

Life* lifeOf(const Object* object) noexcept;

/// The Object behind a pointer to one of its subclasses, or to an interface that it implements.
template <class T>
const Object* objectBehind(T* pointer) noexcept {
    if constexpr (std::is_base_of_v<Object, T>) {
        return pointer;
    } else {
        return dynamic_cast<const Object*>(pointer);
    }
}

template <class From, class To>
concept PointerConverts = std::is_same_v<From, To> || std::is_convertible_v<From*, To*>;

/// See Ref and Weak.
template <class T, Grip grip>
class Pointer {
public:
    Pointer() = default;
    Pointer(std::nullptr_t) noexcept {}

    template <PointerConverts<T> U>
    Pointer(U* pointer) noexcept : _pointer(pointer), _hold(lifeOf(objectBehind(pointer))) {}

    template <PointerConverts<T> U, Grip otherGrip>
    Pointer(const Pointer<U, otherGrip>& other) noexcept
        : _pointer(other.get()), _hold(_pointer ? other.life() : nullptr) {}

    T* get() const noexcept { return _hold.object() ? _pointer : nullptr; }
    explicit operator bool() const noexcept { return _hold.object() != nullptr; }

    /// Throws EmptyPointerError when there is no object.
    T* operator->() const {
        if (!_hold.object()) {
            throwEmptyPointer();
        }
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another class or interface; empty when it is not one.
    template <class U>
    Pointer<U, Grip::Owning> as() const {
        return dynamic_cast<U*>(_hold.object());
    }

    template <class U>
    bool is() const {
        return dynamic_cast<U*>(_hold.object()) != nullptr;
    }

    void reset() noexcept { *this = Pointer(); }

    /// The object's identity, whatever class it is seen as.
    Object* object() const noexcept { return _hold.object(); }
    Life* life() const noexcept { return _hold.life(); }

    template <class U, Grip otherGrip>
    bool operator==(const Pointer<U, otherGrip>& other) const noexcept {
        return object() == other.object();
    }
    template <class U>
    bool operator==(U* other) const noexcept {
        return object() == objectBehind(other);
    }
    bool operator==(std::nullptr_t) const noexcept { return !object(); }

private:
    T* _pointer = nullptr;
    Hold<grip> _hold;
};

}

/// Owns an Object. T is its class, a base or an interface that it implements, and may be merely declared where the
/// pointer is only stored and copied. Converts from `this`, from a Weak and from a Ref to a subclass.
template <class T>
using Ref = detail::Pointer<T, detail::Grip::Owning>;

/// Points back or sideways at an Object without keeping it alive. Used like a Ref; empty once the object is destroyed.
template <class T>
using Weak = detail::Pointer<T, detail::Grip::Watching>;

}

/// Refs as keys of unordered containers. Their order differs from run to run: never let it decide anything.
template <class T>
struct std::hash<quarrow::Ref<T>> {
    std::size_t operator()(const quarrow::Ref<T>& ref) const noexcept { return std::hash<void*>{}(ref.life()); }
};

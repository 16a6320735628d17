#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Numbers.h"
#include "platform/core/Object.h"

#include <type_traits>

namespace quarrow::inline platform {

class DisplayObject;

/// Reads and writes one number of an object. Its address is its identity: tweens compete when they share one.
struct Accessor {
    double (*get)(Object&);
    void (*set)(Object&, double);
};

/// Something of a T that a tween can move: one number, or two that move together.
template <class T, class Value = double>
struct Property {
    const Accessor* first;
    const Accessor* second = nullptr;
};

/// The properties of every display object.
namespace prop {
extern const Property<DisplayObject> x, y, alpha, scaleX, scaleY, width, height;
/// Both scales at once.
extern const Property<DisplayObject> scale;
extern const Property<DisplayObject, Angle> rotation;
}

namespace detail {

inline double tweenNumber(double value) {
    return value;
}
inline double tweenNumber(Angle value) {
    return value.radians();
}

template <class Value>
Value tweenValue(double number) {
    if constexpr (std::is_same_v<Value, Angle>) {
        return Angle::fromRadians(number);
    } else if constexpr (std::is_integral_v<Value>) {
        return static_cast<Value>(toInt32(number));
    } else {
        return number;
    }
}

template <class T>
T& viewAs(Object& object) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T&>(object);
    } else {
        return dynamic_cast<T&>(object);
    }
}

template <class Member, class T>
T* classOf(Member T::*);

/// The accessor of a getter and a setter, or of a field given as both.
template <auto getter, auto setter>
struct MemberAccess {
    using Class = std::remove_pointer_t<decltype(classOf(setter))>;
    using Value = std::remove_cvref_t<std::invoke_result_t<decltype(getter), Class&>>;
    using Type = Property<Class, std::conditional_t<std::is_same_v<Value, Angle>, Angle, double>>;

    static double get(Object& object) { return tweenNumber(std::invoke(getter, viewAs<Class>(object))); }
    static void set(Object& object, double number) {
        if constexpr (std::is_member_function_pointer_v<decltype(setter)>) {
            (viewAs<Class>(object).*setter)(tweenValue<Value>(number));
        } else {
            viewAs<Class>(object).*setter = tweenValue<Value>(number);
        }
    }

    static constexpr Accessor ACCESSOR{get, set};
};

}

/// Any getter and setter, or any field, as a property:
///
///     tween(this).to(property<&Star::glow, &Star::setGlow>, 5).to(property<&Star::_pulse>, 1)
template <auto getter, auto setter = getter>
inline constexpr
    typename detail::MemberAccess<getter, setter>::Type property{&detail::MemberAccess<getter, setter>::ACCESSOR};

}

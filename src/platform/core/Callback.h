#pragma once

#include "platform/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace quarrow::inline platform {

/// Tells one method from another, so that (owner, method) can name a listener. Lambdas have no identity.
class MethodId {
public:
    MethodId() = default;

    template <class Function>
    explicit MethodId(const Function& function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof _bytes);
            std::memcpy(_bytes.data(), &function, sizeof function);
        }
    }

    bool isMethod() const { return _bytes != Bytes{}; }
    bool sameMethodAs(const MethodId& other) const { return isMethod() && _bytes == other._bytes; }

private:
    using Bytes = std::array<std::uintptr_t, 2>;
    Bytes _bytes{};
};

/// Who a callback belongs to: `this`, a Ref or a Weak.
template <class T>
struct Owner {
    Owner(T* owner) : pointer(owner) {}
    template <detail::Grip grip>
    Owner(const detail::Pointer<T, grip>& owner) : pointer(owner.operator->()) {}

    T* pointer;
};

namespace detail {

template <class Function, class T, class... Args>
concept TakesArguments = (std::is_member_function_pointer_v<Function> &&
                          std::is_invocable_v<const Function&, T*, Args...>) ||
                         (!std::is_member_function_pointer_v<Function> &&
                          std::is_invocable_v<const Function&, Args...>);

/// Calls a method on its owner, or a lambda on its own.
template <class Function, class T, class... Args>
void callOn(const Function& function, [[maybe_unused]] T* owner, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        (owner->*function)(std::forward<Args>(args)...);
    } else {
        function(std::forward<Args>(args)...);
    }
}

}

/// A method or lambda bound to an owner, written `{this, &Screen::show}` or `{this, [this] { show(); }}`. It takes all
/// of the arguments or none. The owner is held weakly: calling an empty callback, or one whose owner is gone, does
/// nothing, and that is what makes capturing `this` safe.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class OwnerPointer, class Function>
    Callback(const OwnerPointer& owner, Function function) : Callback(Owner(owner), function, MethodId(function)) {}

    /// For adapters: a function that stands for the given method.
    template <class T, class Function>
    Callback(Owner<T> owner, Function function, MethodId method)
        : _owner(const_cast<Object*>(detail::objectBehind(owner.pointer))),
          _method(method),
          _function([self = owner.pointer, function = std::move(function)]([[maybe_unused]] Args... args) {
              if constexpr (detail::TakesArguments<Function, T, Args...>) {
                  detail::callOn(function, self, std::forward<Args>(args)...);
              } else {
                  detail::callOn(function, self);
              }
          }) {}

    void operator()(Args... args) const {
        if (_owner) {
            // The call may reassign this very callback, so it runs on a copy.
            const auto function = _function;
            function(std::forward<Args>(args)...);
        }
    }

    /// Empties this callback and then calls it, for completions that must run once.
    void consume(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

    explicit operator bool() const { return static_cast<bool>(_owner); }

    /// A copy that keeps its owner alive. Running tweens, timers and loads store their callbacks this way.
    Callback retained() const {
        Callback copy = *this;
        copy._retainedOwner = _owner;
        return copy;
    }

    Object* owner() const { return _owner.object(); }
    const MethodId& method() const { return _method; }

    /// Whether both are the same method of the same owner.
    bool operator==(const Callback& other) const {
        return _owner == other._owner && _method.sameMethodAs(other._method);
    }

private:
    Weak<Object> _owner;
    Ref<Object> _retainedOwner;
    MethodId _method;
    std::function<void(Args...)> _function;
};

}

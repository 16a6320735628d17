#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <type_traits>

namespace quarrow::inline platform {

class Heap;

/// Holds every singleton and all other mutable process-wide state, one instance a type. One Runtime exists at a time;
/// destroying it releases everything, after which the game can be launched again.
///
///     static SoundManager& instance() { return Runtime::get<SoundManager>(); }
///
/// A singleton is an Object or any plain class. One that owns callbacks or listeners has to be an Object.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The instance of T, made as a Default on first use. An Object is reachable from its own construct().
    template <class T, class Default = T>
    static T& get() {
        if (T* existing = find<T>()) {
            return *existing;
        }
        return emplace<T, Default>();
    }

    /// The instance of T if there is one; for destructors and for singletons that are installed from outside.
    template <class T>
    static T* find() noexcept {
        return static_cast<T*>(lookUp(slot<T>()));
    }

    /// Makes a Concrete the instance of T, in place of any earlier one.
    template <class T, class Concrete = T, class... Args>
    static Concrete& emplace(Args&&... args) {
        Concrete* made = Maker::allocate<Concrete>(std::forward<Args>(args)...);
        if constexpr (std::is_base_of_v<Object, Concrete>) {
            install<T>(made);
            Maker::adopt(*made);
            Maker::construct(*made);
        } else {
            store(slot<T>(), static_cast<T*>(made), std::shared_ptr<Concrete>(made));
        }
        return *made;
    }

    /// Makes an existing object the instance of T, in place of any earlier one.
    template <class T>
    static void install(const std::type_identity_t<Ref<T>>& instance) {
        store(slot<T>(), instance.get(), keep(instance.object()));
    }

    /// An object that lives as long as the Runtime, to own the callbacks of free functions and tests.
    static Object* owner();

    static Heap& heap();

private:
    struct State;

    template <class T>
    static std::size_t slot() noexcept {
        static const std::size_t index = newSlot();
        return index;
    }

    static std::size_t newSlot() noexcept;
    static void* lookUp(std::size_t slot) noexcept;
    static void store(std::size_t slot, void* instance, std::shared_ptr<void> ownership);
    static std::shared_ptr<void> keep(Object* object);
    static State& state();

    static State* _current;
    std::unique_ptr<State> _state;
};

}

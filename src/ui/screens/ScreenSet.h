#pragma once

#include "ui/screens/Screen.h"

namespace quarrow::inline ui {

/// Builds one screen from the params object of a change.
using ScreenKind = std::function<Ref<Screen>(const Ref<Object>& params)>;

/// The kind of a screen class. Its constructor takes a `const Ref<T::Params>&` if it names such a type (empty when the
/// params are something else), and otherwise the params object as it is, or nothing.
template <class T>
ScreenKind screenKind() {
    return [](const Ref<Object>& params) -> Ref<Screen> {
        if constexpr (requires { typename T::Params; }) {
            return make<T>(params.as<typename T::Params>());
        } else if constexpr (std::is_constructible_v<T, const Ref<Object>&>) {
            return make<T>(params);
        } else {
            return make<T>();
        }
    };
}

/// The screens of one change, from the bottom up, and what has to be loaded for them.
struct ScreenSet {
    /// Throws when a layered screen declares a pack that those beneath it do not.
    static ScreenSet build(std::vector<ScreenKind> kinds, const Ref<Object>& params);

    /// Of those that have not been disposed of yet.
    void disposeScreens() const;

    std::vector<ScreenKind> kinds;
    Ref<Object> params;
    std::vector<Ref<Screen>> screens{};
    PackIds packIds{};
    std::set<std::string> pictures{};
};

}

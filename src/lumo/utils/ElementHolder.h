#pragma once

#include "platform/core/Object.h"

#include <string_view>

namespace quarrow::inline lumo {

/// An object whose members can be found by name, as tutorial scripts do with paths such as "menu.mapButton".
class ElementHolder {
public:
    virtual ~ElementHolder() = default;

    /// Empty for a name that the object does not have.
    virtual Ref<Object> element(std::string_view name) const = 0;
};

/// Follows a dotted path from one ElementHolder to the next; empty as soon as a step is missing.
Ref<Object> getElementById(const Ref<Object>& root, std::string_view id);

}

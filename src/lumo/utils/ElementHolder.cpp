/*
 * Resolves one name per round. For "menu.mapButton" the root and its "menu" must both be holders,
 * but the last object found need not be.
 */
#include "lumo/utils/ElementHolder.h"

#include "platform/core/Strings.h"

namespace quarrow::inline lumo {

Ref<Object> getElementById(const Ref<Object>& root, std::string_view id) {
    Ref<Object> current = root;
    for (const std::string& name : split(id, ".")) {
        const auto holder = current.as<ElementHolder>();
        if (!holder) {
            return nullptr;
        }
        current = holder->element(name);
    }
    return current;
}

}

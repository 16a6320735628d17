/*
 * Finds an element by running the getter stored under its name, so the answer follows the field's
 * present value. A list comes back as a holder of its own, made afresh at each lookup, and the
 * next step of the path picks an item from it by index.
 */
#include "lumo/utils/ElementTable.h"

#include "platform/core/Object.h"

namespace quarrow::inline lumo {
namespace {

class IndexedElements final : public Object, public ElementHolder {
public:
    explicit IndexedElements(std::vector<Ref<Object>> items) : _items(std::move(items)) {}

    Ref<Object> element(std::string_view name) const override {
        for (std::size_t index = 0; index < _items.size(); ++index) {
            // Compares texts instead of parsing a number, so "1" finds the second item but "01"
            // finds nothing.
            if (name == std::to_string(index)) {
                return _items[index];
            }
        }
        return nullptr;
    }

private:
    std::vector<Ref<Object>> _items;
};

}

Ref<Object> ElementTable::element(std::string_view name) const {
    const auto found = _elements.find(name);
    return found == _elements.end() ? nullptr : found->second();
}

Ref<Object> ElementTable::listOf(std::vector<Ref<Object>> items) {
    return make<IndexedElements>(std::move(items));
}

}

#pragma once

#include "lumo/utils/ElementHolder.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quarrow::inline lumo {

/// An ElementHolder that looks its elements up among the fields that it has exposed, as they are at that moment.
class ElementTable : public ElementHolder {
public:
    Ref<Object> element(std::string_view name) const override;

protected:
    /// `expose("menuHpCounter", _menuHpCounter)`, once, in the constructor. The field is a Ref or a Weak.
    template <class Field>
    void expose(std::string name, const Field& field) {
        _elements[std::move(name)] = [&field] { return Ref<Object>(field.object()); };
    }

    /// The items of a list are found by their index, as in "sagaButtons.1".
    template <class Item>
    void expose(std::string name, const std::vector<Item>& list) {
        _elements[std::move(name)] = [&list] {
            std::vector<Ref<Object>> items;
            items.reserve(list.size());
            for (const Item& item : list) {
                items.emplace_back(item.object());
            }
            return listOf(std::move(items));
        };
    }

    template <class Field>
    void expose(std::string name, const Field&& temporary) = delete;

private:
    static Ref<Object> listOf(std::vector<Ref<Object>> items);

    std::map<std::string, std::function<Ref<Object>()>, std::less<>> _elements;
};

}

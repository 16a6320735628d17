#pragma once

#include "platform/display/DisplayObject.h"

#include <functional>
#include <map>

namespace quarrow::inline lumo {

/// The fields in which an object keeps the named children of its skin.
class SkinFields {
public:
    enum class Outcome { Stored, NoSuchField, WrongType };

    template <class T>
    void add(std::string name, Ref<T>& field) {
        _setters[std::move(name)] = [&field](const Ref<DisplayObject>& child) {
            const Ref<T> typed = child.as<T>();
            field = typed ? typed : field;
            return static_cast<bool>(typed);
        };
    }

    Outcome store(const Ref<DisplayObject>& child) const;

private:
    std::map<std::string, std::function<bool(const Ref<DisplayObject>&)>> _setters;
};

/// A display object that takes its content from a designed skin.
class Skinnable {
public:
    virtual ~Skinnable() = default;

    /// Names the fields: `fields.add("_title", _title)`.
    virtual void declareSkinFields(SkinFields& fields) = 0;
    /// When the object replaces a designed child, it is shown that child first.
    virtual void setSkin(const Ref<DisplayObject>& /*skin*/) {}
};

struct SkinOptions {
    /// A child whose symbol's name ends with this is replaced by what Classes makes of the name without it.
    std::string suffix = "Asset";
    /// Replacements by a child's symbol name or, failing that, its own name. They win over the suffix.
    std::map<std::string, std::function<Ref<DisplayObject>()>> fullSkin = {};
};

/// Moves the children of a designed skin into an object, which also takes the skin's position and scale. An object may
/// be its own skin.
namespace Skinner {

/// The names of children that the designer left unnamed begin with this.
inline constexpr std::string_view INSTANCE = "instance";

/// Warns of a named child that the object has no field for.
void attachSkin(const Ref<DisplayObject>& skinned, const Ref<DisplayObject>& skin, const SkinOptions& options = {});
/// Does not.
void applySkin(const Ref<DisplayObject>& skinned, const Ref<DisplayObject>& skin, const SkinOptions& options = {});

}
}

/*
 * Walks a designed skin depth first and moves its children into the skinned object, swapping some
 * of them for newly made objects on the way. The object first declares its fields; each child is
 * then replaced or kept, filled from its own children, stored in the field of its name and added
 * to the object. The same job handles all levels, so the options and the strictness apply to
 * nested children too.
 */
#include "lumo/display/Skinner.h"

#include "lumo/errors/Warning.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Log.h"
#include "platform/library/Clip.h"

#include <fmt/format.h>

#include <unordered_map>

namespace quarrow::inline lumo {
namespace {

std::string describe(const Ref<DisplayObject>& object) {
    return "[object " + object->className() + "]";
}

class SkinJob {
public:
    SkinJob(const SkinOptions& options, bool strict) : _options(options), _strict(strict) {}

    // An object that is its own skin already has the right position and scale, so only its
    // children are processed. A separate object must be a Sprite, or this throws, even when the
    // skin has no children to move.
    void run(const Ref<DisplayObject>& skinned, const Ref<DisplayObject>& skin) const {
        if (skinned != skin) {
            skinned->setPosition(skin->position());
            skinned->setScaleX(skin->scaleX());
            skinned->setScaleY(skin->scaleY());
            if (!skinned.is<Sprite>()) {
                throw Error(fmt::format("unskinnable skin: {} for: {}", describe(skin), describe(skinned)));
            }
        }
        if (skin.is<Sprite>()) {
            moveChildren(skinned.as<Sprite>(), skin.as<Sprite>());
        }
    }

private:
    void moveChildren(const Ref<Sprite>& skinned, const Ref<Sprite>& skin) const {
        SkinFields fields;
        if (const auto skinnable = skinned.as<Skinnable>()) {
            skinnable->declareSkinFields(fields);
        }

        // Maps each child handled so far to what now stands for it, which is the child itself if
        // it was kept. A mask is looked up here so that the replacement is masked by the object
        // that ends up on display, not by the designed one; only siblings handled earlier can be
        // found.
        std::unordered_map<Ref<DisplayObject>, Ref<DisplayObject>> replacements;
        for (const Ref<DisplayObject>& child : skin->children()) {
            const Ref<DisplayObject> replacement = replacements[child] = replacementFor(child);
            if (const auto mask = child->mask(); mask && replacements.contains(mask)) {
                replacement->setMask(replacements.at(mask));
            }
            // For a kept child both arguments are the same object, so its descendants are replaced
            // in place. Filling comes before storing, so a field receives an object that already
            // has its children.
            run(replacement, child);
            store(fields, skinned, replacement);

            if (skinned != skin) {
                skinned->addChild(replacement);
            } else if (replacement != child) {
                // The replacement goes in at the old child's index before that child is removed,
                // since the index can only be asked for while the child is still there. This keeps
                // the drawing order.
                skin->addChildAt(replacement, skin->childIndex(child));
                skin->removeChild(child);
            }
        }
    }

    Ref<DisplayObject> replacementFor(const Ref<DisplayObject>& child) const {
        Ref<DisplayObject> made = instantiate(child);
        if (!made) {
            return child;
        }
        // The object sees the designed child while that child still has its own children, because
        // run moves them only afterwards.
        if (const auto skinnable = made.as<Skinnable>()) {
            skinnable->setSkin(child);
        }
        made->setName(child->name());
        return made;
    }

    Ref<DisplayObject> instantiate(const Ref<DisplayObject>& child) const {
        const std::string symbol = child.is<Clip>() ? child.as<Clip>()->symbolName() : "";
        // The symbol name is tried before the child's own name, and a match in fullSkin returns at
        // once, so the suffix rule is not consulted.
        for (const std::string& key : {symbol, child->name()}) {
            if (const auto entry = _options.fullSkin.find(key); entry != _options.fullSkin.end()) {
                return entry->second();
            }
        }
        if (_options.suffix.empty() || !symbol.ends_with(_options.suffix)) {
            return nullptr;
        }
        // With the suffix "Asset", the 15 characters of "PlayButtonAsset" lose 5 and leave
        // "PlayButton" as the class to make. If that yields no display object, the null result
        // makes replacementFor keep the designed child.
        const std::string name = symbol.substr(0, symbol.size() - _options.suffix.size());
        auto made = Classes::getInstance(name).as<DisplayObject>();
        if (!made) {
            Log::debug(fmt::format("missing {} {}", symbol, name));
        }
        return made;
    }

    void store(const SkinFields& fields, const Ref<Sprite>& skinned, const Ref<DisplayObject>& child) const {
        // A plain clip needs no fields: it finds its children by name.
        const bool needsField = skinned.is<Skinnable>() || !skinned.is<Clip>();
        if (!needsField || child->name().empty() || child->name().starts_with(Skinner::INSTANCE)) {
            return;
        }
        const SkinFields::Outcome outcome = fields.store(child);
        if (outcome == SkinFields::Outcome::WrongType) {
            warning(child->name() + " cannot be set to " + describe(child));
        } else if (outcome == SkinFields::Outcome::NoSuchField && _strict) {
            warning(describe(skinned) + " has no property " + child->name());
        }
    }

    // A reference is enough: each job is a temporary that runs inside the call that received the
    // options, and even a defaulted argument lives that long.
    const SkinOptions& _options;
    bool _strict;
};

}

// On a wrong type the setter leaves the field with its former value, and the outcome tells the
// caller why nothing was stored.
SkinFields::Outcome SkinFields::store(const Ref<DisplayObject>& child) const {
    const auto setter = _setters.find(child->name());
    if (setter == _setters.end()) {
        return Outcome::NoSuchField;
    }
    return setter->second(child) ? Outcome::Stored : Outcome::WrongType;
}

void Skinner::attachSkin(const Ref<DisplayObject>& skinned, const Ref<DisplayObject>& skin,
                         const SkinOptions& options) {
    SkinJob(options, true).run(skinned, skin);
}

void Skinner::applySkin(const Ref<DisplayObject>& skinned, const Ref<DisplayObject>& skin, const SkinOptions& options) {
    SkinJob(options, false).run(skinned, skin);
}

}

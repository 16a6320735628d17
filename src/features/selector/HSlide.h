#pragma once

#include "platform/display/Sprite.h"
#include "ui/widgets/INumericBinding.h"

namespace quarrow::inline features {

/// The strip of cards. Objects bound to it follow it sideways, each at its own anchor.
class HSlide final : public Sprite, public INumericBinding {
public:
    void setX(double x) override {
        Sprite::setX(x);
        for (const auto& [target, anchor] : _bindings) {
            if (target) {
                target->setX(x + anchor);
            }
        }
    }

    void bind(const Ref<DisplayObject>& target, double anchor) override {
        unbind(target);
        _bindings.emplace_back(target, anchor);
    }

    void unbind(const Ref<DisplayObject>& target) override {
        std::erase_if(_bindings, [&](const auto& binding) { return binding.first == target; });
    }

private:
    std::vector<std::pair<Weak<DisplayObject>, double>> _bindings;
};

}

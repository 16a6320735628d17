#pragma once

#include "platform/display/Sprite.h"

#include <vector>

namespace quarrow::inline features {

/// Hands an object to a popup's input shield, so that a tap on it counts as a tap on the popup.
using ShieldFunction = Callback<const Ref<DisplayObject>&>;

/// An animated part of a popup. It reports its end once at the most, and takes what it has shielded off the shield when
/// it is disposed of.
class ShieldedSprite : public Sprite {
public:
    void dispose() override;

protected:
    ShieldedSprite(const Callback<>& onComplete, const ShieldFunction& shield)
        : _onComplete(onComplete), _shield(shield) {}

    template <class Pointer>
    Pointer shielded(Pointer object) {
        _shield(object);
        _shielded.emplace_back(object);
        return object;
    }
    void complete() { _onComplete.consume(); }

private:
    Callback<> _onComplete;
    ShieldFunction _shield;
    std::vector<Ref<DisplayObject>> _shielded;
};

}

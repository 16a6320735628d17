#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline ui {

class ShakeEffectHelper;

/// How the IdleRegistry draws the eye to one item.
class IdleHint : public Object {
public:
    /// Empty once the item is gone.
    Ref<DisplayObject> target() const { return _target; }

    virtual bool isGlow() const = 0;
    virtual void run() = 0;

protected:
    explicit IdleHint(const Ref<DisplayObject>& target) : _target(target) {}

private:
    Weak<DisplayObject> _target;
};

/// Shakes its item by a share of its width, sitting out some turns between two shakes.
class ShakeFx final : public IdleHint {
public:
    ShakeFx(const Ref<DisplayObject>& target, double ratio, int skipCount);

    bool isGlow() const override { return false; }
    void run() override;
    void dispose() override;

private:
    double _amplitude;
    int _skipCount;
    int _countdown;
    Ref<ShakeEffectHelper> _shake;
};

/// Passes a ray of light over its cell.
class GlowFx final : public IdleHint {
public:
    explicit GlowFx(const Ref<DisplayObject>& target) : IdleHint(target) {}

    bool isGlow() const override { return true; }
    void run() override;
    void dispose() override;

private:
    void cutShort();

    Ref<Sprite> _window;
    Ref<DisplayObject> _ray;
};

}

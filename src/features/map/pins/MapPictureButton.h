#pragma once

#include "features/map/pins/PinAssetBuilder.h"
#include "platform/display/Sprite.h"
#include "platform/input/TouchEvents.h"

namespace quarrow::inline features {

/// The first friend of a pin. A tap spreads the badges behind it out, and the next packs them again.
class MapPictureButton final : public Sprite {
public:
    static constexpr double PACKED_PITCH = 5;
    static constexpr double SPIN_OFFSET = -3;

    MapPictureButton(const Ref<PinAssetBuilder>& builder, const Ref<LoaderDisplayObject>& picture);

    /// The badge is a child of this button's parent.
    void push(const Ref<Sprite>& badge);
    void dispose() override;

private:
    void construct() override;
    void onTouch(const TouchData& event);
    void showState();
    void trigger();
    void removeBadges();

    Ref<Image> _background;
    Ref<Image> _portrait;
    Ref<Image> _foreground;
    std::vector<Ref<Sprite>> _badges;
    bool _isHit = false;
    bool _spreadsNext = true;
};

}

/*
 * Collects the textures that pins look up by key and makes portraits that stand in for pictures
 * still loading. A portrait starts with the throbber texture and then, depending on its holder,
 * shows a placeholder, takes the picture at once or spins until the holder calls back. Pictures
 * and placeholders go through the shared atlas, while the pins' own textures are kept in a map
 * that build fills.
 */
#include "features/map/pins/PinAssetBuilder.h"

#include "features/social/PictureAtlas.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/loader/Classes.h"
#include "platform/display/RenderTexture.h"
#include "ui/resources/ResX.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

constexpr int AVATAR_SIDE = 50;
constexpr double SPIN_PIVOT = 18;
// A full turn takes about 63 frames.
constexpr double SPIN_RADIANS_PER_FRAME = 0.1;

/// A portrait, or a spinner in its place while it loads.
class UserThrobber final : public Image {
public:
    UserThrobber(const Ref<PinAssetBuilder>& builder, const Ref<LoaderDisplayObject>& picture, const Rect& box,
                 double spinOffset)
        : Image(builder->texture("throbber")),
          _builder(builder),
          _picture(picture),
          _box(box),
          _spinOffset(spinOffset) {}

private:
    void construct() override {
        Image::construct();
        fitBox();
        const Rect bounds = _picture->localBounds();
        // A holder with less than one unit of width or height gets the placeholder for good, as no
        // loader callback is set here.
        if (bounds.width < 1 || bounds.height < 1) {
            setTexture(_builder->adress(PinAssetBuilder::createPortraitPlaceholder()));
        } else if (_picture->content().is<Image>()) {
            replace();
        } else {
            startSpinning();
        }
    }

    void fitBox() {
        // Spinning leaves a pivot and a rotation behind, so both are reset before the image is
        // placed and sized to its box.
        setPivot(0, 0);
        setRotation({});
        setPosition(_box.x, _box.y);
        setSize(_box.width, _box.height);
    }

    void startSpinning() {
        // The holder has a single callback slot, so a taken one is refused rather than
        // overwritten. Two portraits therefore cannot wait for the same holder at once.
        if (_picture->onFinishLoading) {
            throw std::logic_error("cannot override loader callback");
        }
        _picture->onFinishLoading = {this, &UserThrobber::replace};
        setPivot(SPIN_PIVOT, SPIN_PIVOT);
        on(DisplayEvent::GPU_FRAME, this, &UserThrobber::spin);
    }

    void spin() {
        // The position names the pivot, so the pivot is added to keep the spinner over its box.
        // For a box at 9 with an offset of -3, this gives 9 + 18 - 3 = 24.
        setPosition(_box.x + SPIN_PIVOT + _spinOffset, _box.y + SPIN_PIVOT + _spinOffset);
        setRotation(rotation() + Angle::fromRadians(SPIN_RADIANS_PER_FRAME));
    }

    // Ends the wait, or runs straight from construct when the picture is already there. Content
    // that is no image, or has no bitmap, makes the portrait remove itself instead of showing a
    // stuck spinner.
    void replace() {
        off(DisplayEvent::GPU_FRAME, this, &UserThrobber::spin);
        fitBox();
        const auto portrait = _picture->content().as<Image>();
        if (portrait && portrait->bitmap()) {
            setTexture(_builder->adress(portrait));
            setSmoothing(Smoothing::Bilinear);
        } else {
            removeFromParent();
        }
    }

    Ref<PinAssetBuilder> _builder;
    Ref<LoaderDisplayObject> _picture;
    Rect _box;
    double _spinOffset;
};

}

void PinAssetBuilder::construct() {
    _avatars = make<PictureAtlas>(AVATAR_SIDE, AVATAR_SIDE);
    build();
}

// Fills the map with every pairing of kind and state: "star_cur" and "pressed" give the key
// "pin_star_cur_pressed", taken from "button_green_pin_current_pressed". Building again overwrites
// the same keys, so a changed isLegendary shows only in textures looked up afterwards.
void PinAssetBuilder::build() {
    using Pair = std::pair<std::string, std::string>;
    const std::string starPin = isLegendary ? "purple_pin" : "green_pin";
    const Pair kinds[] = {{"treasure", "gold_pin"},
                          {"treasure_cur", "gold_pin_current"},
                          {"star", starPin},
                          {"star_cur", starPin + "_current"},
                          {"disabled", "grey_pin"}};
    const Pair states[] = {{"out", "normal"}, {"pressed", "pressed"}, {"over", "over"}};

    ResX& resources = ResX::instance();
    for (const auto& [id, picture] : kinds) {
        for (const auto& [state, suffix] : states) {
            _textures[fmt::format("pin_{}_{}", id, state)] =
                resources.getTexture(fmt::format("button_{}_{}", picture, suffix));
        }
    }
    _textures["own_mask"] = resources.getTexture("PinAvatarMask");
    _textures["throbber"] = resources.getTexture("AvatarThrobber");
    ready = true;
}

void PinAssetBuilder::flush() {
    _avatars->flush();
    // The pin textures stay in the map; the cleared flag makes the next pin group build them
    // again.
    ready = false;
}

Ref<Image> PinAssetBuilder::adjust(const Ref<LoaderDisplayObject>& picture, const Rect& box, double spinOffset) {
    return make<UserThrobber>(this, picture, box, spinOffset);
}

Ref<Texture> PinAssetBuilder::adress(const Ref<Image>& picture) {
    return _avatars->getTexture(picture);
}

Ref<Texture> PinAssetBuilder::draw(DisplayObject& object, const std::optional<ColorTransform>& colors) {
    const Rect bounds = object.localBounds();
    const double sx = object.scaleX();
    const double sy = object.scaleY();
    // The texture has the scaled size, and the matrix moves the top left of the bounds to its
    // origin. Bounds of 40 by 20 at (-10, -5) with a scale of 2 give an 80 by 40 texture and a
    // shift of (20, 10). The object's rotation is not applied.
    const auto texture = make<RenderTexture>(bounds.width * sx, bounds.height * sy);
    const ColorTransform own = object.colorTransform();
    // The object's own colours are swapped out for the drawing only and put back below.
    object.setColorTransform(colors.value_or(own));
    texture->draw(object, Matrix{sx, 0, 0, sy, -bounds.x * sx, -bounds.y * sy});
    object.setColorTransform(own);
    return texture;
}

Ref<Image> PinAssetBuilder::createPortraitPlaceholder() {
    return Classes::getInstance("PortraitPlaceHolder").as<Image>();
}

}

/*
 * Fits, centres, aligns and clamps display objects by their displayed sizes, and builds pictures,
 * rectangles and hit zones for them. The placing functions change the object they are given and
 * share centringOffset, which compares the centres of the two bounds. A hit zone starts as a
 * rectangle from GenerateRectangleShape, is grown by widenByGap, and is hung into its sprite by
 * GenerateAndSetHitZone; rescaleHitZone later refits the same zone. Both of these take the old
 * zone out before they measure the sprite, since it would otherwise count in the size. The one
 * state kept between calls is a pair of one-pixel bitmaps held by Runtime.
 */
#include "lumo/display/DisplayObjectHelpers.h"

#include "lumo/display/BoundsManager.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

#include <array>

namespace quarrow::inline lumo::DisplayObjectHelpers {
namespace {

constexpr Rgb BLACK = 0x000000;
constexpr Rgb WHITE = 0xFFFFFF;

Ref<Bitmap> pixelOf(Rgb color) {
    return make<Bitmap>(1, 1, false, withAlpha(color, 1));
}

// One bitmap each for the two special-cased colours, handed out again on later calls, so treat
// them as read-only.
struct SharedPixels {
    Ref<Bitmap> black = pixelOf(BLACK);
    Ref<Bitmap> white = pixelOf(WHITE);
};

// How far the object must move, taken from the centres of the bounds rather than from positions,
// so that an object whose origin is not at its top left corner is centred as well. The two bounds
// are compared as they are, which presumes that both objects are placed in the same space.
Point centringOffset(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object) {
    return reference->bounds().center() - object->bounds().center();
}

// Moves the corner out by one gap and adds two to each size, so that the middle stays: 100 wide at
// x 0 with a gap of 5 becomes 110 wide at x -5.
void widenByGap(DisplayObject& zone, double gap) {
    if (gap != 0) {
        zone.moveBy(-gap, -gap);
        zone.setSize(zone.width() + 2 * gap, zone.height() + 2 * gap);
    }
}

/// One axis of a nine-slice: where its three bands begin and end, in the object and in the picture.
struct Bands {
    std::array<double, 4> source;
    std::array<double, 4> target;

    // The outer bands keep their size, rounded to whole pixels, and the middle one takes the rest.
    // From 0 to 100 with a grid from 10 to 90 and a scale of 2, the length is 200 and the target
    // is 0, 10, 190, 200.
    Bands(double start, double gridStart, double gridEnd, double end, double scale)
        : source{start, gridStart, gridEnd, end} {
        const double length = std::trunc((end - start) * scale);
        target = {0, roundHalfUp(gridStart - start), length - roundHalfUp(end - gridEnd), length};
    }

    // The bands of the source must each have a length, because stretch divides by it, and the
    // picture needs at least one pixel. An object without a grid fails here, as its grid start and
    // end are both 0.
    bool usable() const {
        return source[0] < source[1] && source[1] < source[2] && source[2] < source[3] && target[3] >= 1;
    }
    double length(std::size_t band) const { return target[band + 1] - target[band]; }
    double stretch(std::size_t band) const { return length(band) / (source[band + 1] - source[band]); }
    // The offset that lands the band's start on its target after stretching. In the example above
    // the middle band stretches by 180 / 80 = 2.25 and shifts by 10 - 10 * 2.25 = -12.5, so 10
    // maps to 10 and 90 to 190.
    double shift(std::size_t band) const { return target[band] - source[band] * stretch(band); }
};

}

void scaleTo(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object, double factor) {
    // The stage counts with its own stage size, not with the width and height of what it holds.
    const auto stage = reference.as<Stage>();
    const Size room =
        stage ? Size{stage->stageWidth(), stage->stageHeight()} : Size{reference->width(), reference->height()};
    const double scale = std::min(room.width / object->width(), room.height / object->height()) * factor;
    // An object with neither width nor height gives infinity or NaN, and then keeps its scale.
    if (std::isfinite(scale)) {
        object->setScale(scale);
    }
}

void positionTo(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object) {
    object->setPosition(reference->position());
}

void centerTo(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object) {
    object->setPosition(object->position() + centringOffset(reference, object));
}

void VCenterTo(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object) {
    object->moveBy(0, centringOffset(reference, object).y);
}

void HCenterTo(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object) {
    object->moveBy(centringOffset(reference, object).x, 0);
}

void scaleAndCenterTo(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object, double factor) {
    // Scaling changes the bounds that the centring measures, so it has to come first.
    scaleTo(reference, object, factor);
    centerTo(reference, object);
}

void centerTextFieldTo(const Ref<DisplayObject>& reference, const Ref<TextField>& field) {
    // The text's size does not include the field's scale, hence the factor. Text larger than the
    // reference makes this negative and sticks out equally on both sides.
    const Point spare{reference->width() - field->textWidth() * field->scaleX(),
                      reference->height() - field->textHeight() * field->scaleY()};
    field->setPosition(reference->position() + reference->localBounds().topLeft() + spare / 2);
}

Ref<DisplayObject> HAlign(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second) {
    const auto [wide, narrow] = first->width() > second->width() ? std::pair(first, second) : std::pair(second, first);
    narrow->setX(wide->x() + (wide->width() - narrow->width()) / 2);
    return wide;
}

Ref<DisplayObject> VAlign(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second) {
    const auto [tall, low] = first->height() > second->height() ? std::pair(first, second) : std::pair(second, first);
    low->setY(tall->y() + (tall->height() - low->height()) / 2);
    return tall;
}

void clampToBounds(const Ref<DisplayObject>& object, const Rect& area) {
    // The upper limit is applied last and so wins when the object does not fit: 120 wide in an
    // area from 0 to 100, it ends up at x -20. std::clamp would not allow limits in that order.
    object->setPosition(std::min(std::max(object->x(), area.x), area.right() - object->width()),
                        std::min(std::max(object->y(), area.y), area.bottom() - object->height()));
}

void toProjectScale(const std::vector<Ref<DisplayObject>>& objects, bool accumulate) {
    const double ratio = BoundsManager::instance().projectToDeviceRatio;
    for (const Ref<DisplayObject>& object : objects) {
        if (object) {
            // Without accumulate the earlier scale is replaced, so repeated calls do not add up.
            object->setScaleX(accumulate ? object->scaleX() * ratio : ratio);
            object->setScaleY(accumulate ? object->scaleY() * ratio : ratio);
        }
    }
}

Rect recursiveBounds(const Ref<DisplayObject>& object, const Ref<DisplayObject>& target) {
    Rect bounds = object->boundsIn(*target);
    for (const Ref<Filter>& filter : object->filters()) {
        // Each outer glow widens the result of the one before: a blur of 8 at quality 2 adds 8 / 2
        // * 2 = 8. Inner glows do not reach outside, and an empty rectangle is left alone, since
        // there is nothing to glow.
        if (const auto glow = filter.as<GlowFilter>(); glow && !glow->inner && !bounds.empty()) {
            bounds = bounds.inflated(glow->blurX / 2 * glow->quality, glow->blurY / 2 * glow->quality);
        }
    }
    if (const auto container = object.as<Sprite>()) {
        for (const Ref<DisplayObject>& child : container->children()) {
            bounds = bounds.united(recursiveBounds(child, target));
        }
    }
    return bounds;
}

Ref<Sprite> scaleWith9Grid(const Ref<DisplayObject>& object, double scaleX, double scaleY) {
    const Rect grid = object->scale9Grid().value_or(Rect{});
    const Rect bounds = object->localBounds();
    const Bands across(bounds.x, grid.x, grid.right(), bounds.right(), scaleX);
    const Bands down(bounds.y, grid.y, grid.bottom(), bounds.bottom(), scaleY);
    if (!across.usable() || !down.usable()) {
        return nullptr;
    }

    const auto picture = make<Bitmap>(toInt32(across.target.back()), toInt32(down.target.back()));
    // The middle row and column go first, so the centre is drawn before the edges and the corners
    // come after it. Each pass draws the whole object with the matrix of one slice and lets the
    // clip cut away the rest.
    for (const std::size_t row : {1, 0, 2}) {
        for (const std::size_t column : {1, 0, 2}) {
            const Rect slice{across.target[column], down.target[row], across.length(column), down.length(row)};
            if (!slice.empty()) {
                picture->draw(*object,
                              {across.stretch(column), 0, 0, down.stretch(row), across.shift(column), down.shift(row)},
                              {.clip = slice});
            }
        }
    }

    auto holder = make<Sprite>();
    // Puts the picture where the scaled content would lie, seen from the object's origin.
    holder->addChild(make<Image>(picture))->setPosition(bounds.x * scaleX, bounds.y * scaleY);
    return holder;
}

Ref<Image> GenerateRectanglePixel(double width, double height, Rgb color) {
    const SharedPixels& shared = Runtime::get<SharedPixels>();
    auto image = make<Image>(color == BLACK   ? shared.black
                             : color == WHITE ? shared.white
                                              : pixelOf(color),
                             Smoothing::None);
    // The single pixel is stretched to the whole size, without smoothing and on whole pixels, to
    // keep the edges hard.
    image->setPixelSnapping(true);
    image->setSize(std::trunc(width), std::trunc(height));
    return image;
}

Ref<Sprite> GenerateRectangleShape(double width, double height, Rgb color, double alpha) {
    const Size size{std::trunc(width), std::trunc(height)};
    if (auto designed = Classes::getInstance("EmptyRectangleAsset").as<Sprite>()) {
        designed->setSize(size.width, size.height);
        return designed;
    }
    Log::debug("Warning: DisplayObjectHelper: Cannot instanciate 'EmptyRectangleAsset', using graphics object as "
               "fallback. Beware of performance issues!");
    auto drawn = make<Sprite>();
    drawn->graphics().beginFill(color, alpha).drawRect({0, 0, size.width, size.height}).endFill();
    return drawn;
}

Ref<Sprite> GenerateHitZone(const Ref<DisplayObject>& reference, bool empty, double gap) {
    // Only an empty zone can do without a reference, as it never asks for a size.
    if (!reference && !empty) {
        return nullptr;
    }
    auto zone = empty ? GenerateRectangleShape(1, 1) : GenerateRectangleShape(reference->width(), reference->height());
    zone->setName("DOH_hitZone");
    widenByGap(*zone, gap);
    // The zone only lends its shape to the sprite that uses it, so it neither shows nor takes the
    // mouse itself.
    zone->setMouseEnabled(false);
    zone->setVisible(false);
    return zone;
}

void GenerateAndSetHitZone(const Ref<Sprite>& target, bool empty, double gap) {
    // A target without a hit area gives a list with one empty entry, which is skipped. The new
    // zone is built before it is added, so it does not measure itself.
    safeRemoveChildren(target, Sprite::Children{target->hitArea()});
    target->setHitArea(target->addChild(GenerateHitZone(target, empty, gap)));
    target->setButtonMode(true);
}

void rescaleHitZone(const Ref<Sprite>& sprite, double gap) {
    const Ref<DisplayObject> zone = sprite->hitArea();
    if (!zone) {
        return;
    }
    // Taken out first so that the sprite's size below is that of its other content.
    zone->removeFromParent();
    zone->setPosition(0, 0);
    zone->setSize(sprite->width(), sprite->height());
    sprite->addChildAt(zone, 0);
    // As a child the zone inherits the sprite's scale, which the size set above already contains.
    // At scale 2 and a displayed width of 200, the zone is brought back to 100 of the sprite's own
    // units. The gap that follows is in those units too.
    zone->setScaleX(zone->scaleX() / sprite->scaleX());
    zone->setScaleY(zone->scaleY() / sprite->scaleY());
    widenByGap(*zone, gap);
}

void stealFilters(const Ref<DisplayObject>& source, const Ref<DisplayObject>& destination) {
    if (source && destination) {
        Filters stolen = source->filters();
        // Cleared before the destination is set, so that an object given as both keeps its
        // filters.
        source->setFilters({});
        destination->setFilters(std::move(stolen));
    }
}

void copyFormat(const Ref<TextField>& source, const Ref<TextField>& destination, bool andStealFilters) {
    if (!source || !destination) {
        return;
    }
    destination->setFormat(source->textFormat());
    if (andStealFilters) {
        stealFilters(source, destination);
    }
}

void removeAllChildren(const Ref<Sprite>& container) {
    while (container && container->numChildren() > 0) {
        container->removeChildAt(container->numChildren() - 1);
    }
}

void safeRemoveChildren(const Ref<Sprite>& container, const std::optional<Sprite::Children>& children) {
    if (!container) {
        return;
    }
    // value_or returns a copy of the list, so removing children does not disturb the loop.
    for (const Ref<DisplayObject>& child : children.value_or(container->children())) {
        if (child) {
            container->removeChild(child);
        }
    }
}

void safeRemoveParent(const Ref<DisplayObject>& object) {
    if (object) {
        object->removeFromParent();
    }
}

}

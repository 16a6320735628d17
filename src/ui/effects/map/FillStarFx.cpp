/*
 * Swells three pictures of a star together on a timeline of 50 frames that plays once, and shows
 * the full star once the peak is past. FillStarFx::turn() holds the whole timeline back during the
 * delay; after that, Glow derives its look from the timeline's ratio alone. At the end, remove()
 * moves the full star out of the glow into the parent.
 */
#include "ui/effects/map/FillStarFx.h"

namespace quarrow::inline ui {
namespace {

constexpr int FRAMES = 50;
constexpr double PEAK = 0.5;

/// Up to one and a half times its size, down to below it, and back.
double starScale(double ratio) {
    // The scale is 1.5 at the peak, nears 0.9 just before 0.8, goes on from 0.98 there and ends at
    // 1.
    return ratio < PEAK ? 1 + ratio : ratio < 0.8 ? 1.5 - 2 * (ratio - PEAK) : 0.9 + ratio / 10;
}

}

/// The three pictures of the star, which swell together.
class FillStarFx::Glow final : public Sprite, public ITimelineSpriteItem {
public:
    Glow(Point place, const Ref<DisplayObject>& empty, const Ref<DisplayObject>& full,
         const Ref<DisplayObject>& overlay)
        : _place(place), _empty(empty), _full(full), _overlay(overlay), _restWidth(full->width()) {}

    void turn() override {
        const double ratio = TimelineSprite::of(*this).ratio();
        const double scale = starScale(ratio);
        scaleStars(scale);
        // A scale of 1.25 gives 0.5, and the peak gives 1.
        _overlay->setAlpha(2 * (scale - 1));
        _full->setVisible(ratio > PEAK);
        // The stars scale from their corner, so the whole glow moves back by half the growth: a
        // star 40 wide at rest is 60 at the peak, and shifts by -10. The same shift serves for y,
        // as for a square picture.
        const double shift = (_restWidth - _full->width()) / 2;
        setPosition(shift, shift);
    }

    void reset() override { scaleStars(1); }

private:
    void construct() override {
        Sprite::construct();
        for (const Ref<DisplayObject>& star : {_empty, _full, _overlay}) {
            addChild(star)->setPosition(_place);
            star->setTouchable(false);
        }
        _full->setVisible(false);
        _overlay->setAlpha(0);
    }

    void scaleStars(double scale) {
        for (const Ref<DisplayObject>& star : {_empty, _full, _overlay}) {
            star->setScale(scale);
        }
    }

    Point _place;
    Ref<DisplayObject> _empty;
    Ref<DisplayObject> _full;
    Ref<DisplayObject> _overlay;
    double _restWidth;
};

FillStarFx::FillStarFx(int delay, double x, double y, const Ref<DisplayObject>& empty, const Ref<DisplayObject>& full,
                       const Ref<DisplayObject>& overlay)
    : TimelineSprite(FRAMES, {.once = true}),
      _delay(delay),
      _full(full),
      _glow(make<Glow>(Point{x, y}, empty, full, overlay)) {}

void FillStarFx::construct() {
    TimelineSprite::construct();
    addChild(_glow);
}

void FillStarFx::turn() {
    // A delay of 2 lets two turns pass and starts on the third; 0 starts at once.
    if (_delay-- <= 0) {
        TimelineSprite::turn();
    }
}

void FillStarFx::remove() {
    // This has to happen before the effect leaves, while it still knows its parent.
    if (parent()) {
        parent()->addChild(_full)->setScale(1);
    }
    removeFromParent();
    onComplete();
}

}

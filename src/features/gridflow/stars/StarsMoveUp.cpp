/*
 * Flies the three stars from the big row to their small places at the top and then completes.
 * construct() sets them out with placeInRow(), and trigger() moves them together in two legs, a
 * sideways hop and a climb. The subclasses give only the start, the end and the stars.
 */
#include "features/gridflow/stars/StarsMoveUp.h"

#include "lumo/context/SettingsContext.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"

namespace quarrow::inline features {
namespace {

constexpr double SPACING = 155;
constexpr double MIDDLE_RISE = 49;
constexpr double HOP = 15;
constexpr double HOP_TIME = 0.18;
constexpr double HOP_SCALE = 0.9;
constexpr double FLIGHT_TIME = 0.2;
constexpr double END_SCALE = 0.64;

}

void StarsMoveUp::construct() {
    StarsPiece::construct();
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        placeInRow(*_stars.emplace_back(addStar(isFull(slot))), slot, flight().row);
    }
}

void StarsMoveUp::trigger() {
    const double rowY = _stars.front()->y();
    const auto timeline = make<Timeline>();
    Point end = flight().end;
    for (const Ref<DisplayObject>& star : _stars) {
        const bool middle = star == _stars[1];
        // The first leg covers the whole sideways way, and the second only climbs. The middle star
        // hops 30 instead of 15.
        timeline->insert(0, tween(star)
                                .moveTo({end.x, rowY - (middle ? 2 * HOP : HOP)})
                                .to(prop::scale, HOP_SCALE)
                                .over(HOP_TIME)
                                .ease(Ease::CubicIn));
        timeline->insert(HOP_TIME, tween(star)
                                       .to(prop::y, end.y - (middle ? MIDDLE_RISE : 0))
                                       .to(prop::scale, END_SCALE)
                                       .over(FLIGHT_TIME)
                                       .ease(Ease::CubicOut));
        // Classic stars end at x = 357.5, 512.5 and 667.5.
        end.x += SPACING;
    }
    timeline->call({this, &StarsMoveUp::complete});
}

StarsMoveUp::Flight StarsMoveUpContainer::flight() const {
    return {.row = {265, 333}, .end = {357.5, 124 + SettingsContext::LAYOUT_EXTRA_HEIGHT}};
}

Ref<DisplayObject> StarsMoveUpContainer::addStar(bool full) {
    if (!full) {
        return addChild(shielded(GridFlowParts::symbol("endstep.star.StarEmpty")));
    }
    // placeInRow() needs the origin at the centre, so a holder takes the star, shifted by its
    // centre: bounds from 0 to 100 put it at -50.
    const auto holder = addChild(shielded(make<Sprite>()));
    const auto star = holder->addChild(GridFlowParts::symbol("endstep.star.StarFull"));
    star->setPosition(-star->bounds().center());
    return holder;
}

StarsMoveUp::Flight GpuStarsMoveUp::flight() const {
    return {.row = {263, 347}, .end = {356, 81 + SettingsContext::LAYOUT_EXTRA_HEIGHT}};
}

}

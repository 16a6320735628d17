/*
 * Plays two timelines in sequence. The outer one flashes the overlay, and at full brightness
 * strike() raises the dust and starts the inner one, which carries the number to the heart. Both
 * are built in construct(), while the source is still there to give the scene root and the
 * starting point; later code checks the source again, as it is held weakly.
 */
#include "ui/effects/traps/TrapScreenFx.h"

#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"
#include "ui/effects/traps/DustFx.h"
#include "ui/effects/traps/TrapOverlay.h"

namespace quarrow::inline ui {
namespace {

constexpr Rgb DAMAGE_COLOR = 0xFF573F;
/// The dust's width, in widths of the source.
constexpr double DUST_SPREAD = 1.5;
constexpr double PAUSE = 0.3;
constexpr double FLIGHT_TIME = 0.2;

}

TrapScreenFx::TrapScreenFx(const Ref<DisplayObject>& doober, int hpDelta, Point globalTarget, bool isActiveShield,
                           bool autoPlay, bool hideDoober)
    : _source(doober),
      _hpDelta(hpDelta),
      _heart(globalTarget),
      _shielded(isActiveShield),
      _autoPlay(autoPlay),
      _hideSource(hideDoober) {}

void TrapScreenFx::construct() {
    Timeline::construct();
    const Ref<Sprite> root = FxParts::sceneRoot(_source);
    const auto overlay = root->addChild(make<TrapOverlay>());
    // A change of 0 gives an empty text, so the flight still runs but shows nothing.
    const auto number = root->addChild(FxParts::valueText(_hpDelta == 0 ? "" : std::to_string(_hpDelta), DAMAGE_COLOR,
                                                          FxParts::globalCenter(_source)));
    number->setAlpha(0);
    buildFlight(number);

    // The number and the dust appear 0.1 seconds in, when the strokes are fully visible.
    append(tween(overlay).fromTo(prop::alpha, 0, 1).over(0.1).onComplete({this, &TrapScreenFx::strike}));
    append(tween(overlay).to(prop::alpha, 0).over(0.4), 0.1);
    // Holding the outer timeline holds everything, since only strike() starts the flight.
    if (!_autoPlay) {
        pause();
    }
}

void TrapScreenFx::buildFlight(const Ref<Sprite>& number) {
    _flight = make<Timeline>();
    _flight->pause();
    // Rises 50 and sinks back 5, so the number rests 45 above its start.
    _flight->append(tween(number).to(prop::alpha, 1).by(prop::y, -50).over(0.15).ease(Ease::CubicInOut))
        .append(tween(number).by(prop::y, 5).over(0.1).ease(Ease::CubicInOut));
    // With a shield the number reaches the heart still opaque, waits and then fades, 1.25 seconds
    // in all; without one it fades on the way and is done after 0.75.
    if (_shielded) {
        _flight->append(tween(number).moveTo(_heart).over(FLIGHT_TIME), PAUSE)
            .append(tween(number).to(prop::alpha, 0).over(FLIGHT_TIME), PAUSE);
    } else {
        _flight->append(tween(number).moveTo(_heart).to(prop::alpha, 0).over(FLIGHT_TIME), PAUSE);
    }
    _flight->call({number, &Sprite::removeFromParent});
}

void TrapScreenFx::strike() {
    // Has to come before the source is removed, as the dust takes its place and size from it.
    raiseDust();
    _flight->play();
    if (_hideSource && _source) {
        _source->removeAndDispose();
    }
}

void TrapScreenFx::raiseDust() {
    const Ref<Sprite> parent = _source ? _source->parent() : nullptr;
    if (!parent || !parent->parent()) {
        return;
    }
    const auto dust = parent->parent()->addChild(make<DustFx>());
    // A source 40 wide and dust 120 wide give a scale of 0.5, so the dust covers 60.
    dust->setScale(_source->width() / dust->width() * DUST_SPREAD);
    // The dust is added one level above the source's parent, so the parent's position is added in.
    // Half the source's size then moves from its corner to its middle, where the dust has its
    // origin.
    dust->setPosition(parent->position() + _source->position() + Point{_source->width(), _source->height()} / 2);
}

}

/*
 * Builds and animates the pointers that show the player where to act. The hand is made anew by
 * buildHand, which either repeats a press on one point or traces a path of several; both fill the
 * timeline that the hand brings along. Arrows gather in _arrows during a step, with _currentArrow
 * marking the next one to place, while the single big arrow is made once and reused. Delayed
 * placements share the layer's timer list, so removeCursors cancels those still waiting before it
 * clears what is shown.
 */
#include "features/tutorial/overlay/TutorialLayer.h"

#include "features/board/IGridScreen.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/ConditionGeometry.h"
#include "features/tutorial/condition/GridCondition.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "features/tutorial/overlay/HintCursors.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/time/OneShotTimer.h"
#include "lumo/time/Time.h"
#include "platform/core/Runtime.h"
#include "platform/display/GpuStage.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <ranges>

// The overlay's cursors: the hand with its presses and traced paths, the bobbing arrows and the big arrow.

namespace quarrow::inline features {
namespace {

/// From the start of a step: the hand, and arrows of a step that fades to black, come once its shade has faded in.
constexpr double HAND_DELAY = TutorialLayer::MASK_DELAY + TutorialLayer::TWEEN_DURATION * 1000;
constexpr double PRESS_DISTANCE = 6;
constexpr double PRESS_FADE = 0.3;
constexpr double PRESS_DOWN_AT = 0.7;
constexpr double PRESS_UP_AT = 1.3;
constexpr double PRESS_IDLE = 0.3;
constexpr double JUMP = 0.001;
constexpr double BOB_PERIOD_MS = 1500;
constexpr double BIG_ARROW_RISE = 70;
constexpr double BIG_ARROW_SECONDS = 0.5;
constexpr double CURSOR_FADE = 0.3;
const auto OFFSET_X = property<&HintCursor::offsetX, &HintCursor::setOffsetX>;
const auto OFFSET_Y = property<&HintCursor::offsetY, &HintCursor::setOffsetY>;

/// The hand's timeline, stopped and emptied, with the hand let go; none when the hand has none.
Ref<Timeline> emptiedTimeline(HintCursor& hand) {
    const Ref<Timeline>& timeline = hand.tween();
    if (timeline) {
        timeline->kill();
        timeline->clear();
        hand.release();
    }
    return timeline;
}

/// The arrows swing between 4 and 12 pixels back from their point, once every 1.5 s.
void bob(HintCursor& arrow) {
    // All arrows read the same clock and so swing in step. At t = 375 the sine is 1 and the offset
    // -12; at t = 1125 it is -1 and the offset -4.
    const double t = static_cast<double>(Time::relative());
    arrow.setOffsetX(-4 * (2 + std::sin(2 * std::numbers::pi * t / BOB_PERIOD_MS)));
}

/// Lifts the hand by as much as its picture reaches below the reference frame's bottom edge; true when it did.
bool liftOntoFrame(HintCursor& hand) {
    // With a frame 768 high and a picture reaching down to 790, the hand rises by 22.
    const double below = hand.box().bottom() - settingsContext().HEIGHT;
    if (below <= 0) {
        return false;
    }
    hand.setY(hand.y() - below);
    return true;
}

/// Keeps the hand at its point on the target, from the point where it was built: on each frame on which the target
/// stands elsewhere, the hand goes to its new point.
void follow(HintCursor& hand, Weak<DisplayObject> target, ITutorialLayer::HandPoint point, Point at) {
    hand.setWatcher([target = std::move(target), point = std::move(point), at](HintCursor& cursor) mutable {
        // The target is held weakly, so the hand does not keep it alive. Once it is gone or off
        // the stage, the hand stays where it last was.
        const Ref<DisplayObject> object = target;
        if (!object || !object->stage()) {
            return;
        }
        const Point now = point(ConditionGeometry::classicRect(*object));
        // The target's point is compared with its previous point and not with the hand's position,
        // because liftOntoFrame may have moved the hand away from it. Comparing with the hand
        // would set a lifted one back on every frame.
        if (now != at) {
            at = now;
            cursor.setPosition(now);
            liftOntoFrame(cursor);
        }
    });
}

}

// Hand

void TutorialLayer::setHandPosition(double x, double y, Angle rotation, bool instant) {
    const Ref<TutorialStep> step = engine().currentStep();
    if (engine().grid() && step && step->label() == "dooberhint") {
        if (const IGridScreen* grid = engine().igrid()) {
            // For this step the board's offset is taken off the given point: x = 300 with an
            // offset of 40 becomes 260.
            x -= grid->boardOffset().x;
            y -= grid->boardOffset().y;
        }
    }
    setHandTweens({Point{x, y}}, {rotation}, 1, instant);
}

void TutorialLayer::setHandOn(const Ref<DisplayObject>& target, HandPoint point, Angle rotation, bool instant) {
    // The point is worked out when the hand appears, not when it is requested, so a target that
    // moves during the delay is still met. If the target no longer exists by then, no hand is
    // built.
    auto show = [this, target = Weak<DisplayObject>(target), point = std::move(point), rotation] {
        const Ref<DisplayObject> object = target;
        if (!object) {
            return;
        }
        const Point at = point(ConditionGeometry::classicRect(*object));
        // The hand on an object of the classic layer is drawn there too, in the same space as its point.
        buildHand({at}, {rotation}, 1, true);
        if (_hand) {
            follow(*_hand, target, point, at);
        }
    };
    if (instant) {
        show();
    } else {
        later(HAND_DELAY, std::move(show));
    }
}

void TutorialLayer::setHandTweens(const std::vector<std::optional<Point>>& positions,
                                  const std::vector<Angle>& rotations, double stepDuration, bool instant) {
    if (instant) {
        buildHand(positions, rotations, stepDuration);
    } else {
        // The vectors are copied into the callback, since the caller's may be gone when the timer
        // fires.
        later(HAND_DELAY,
              [this, positions, rotations, stepDuration] { buildHand(positions, rotations, stepDuration); });
    }
}

IHintCursor* TutorialLayer::handCursor() const {
    return _hand.get();
}

void TutorialLayer::buildHand(std::vector<std::optional<Point>> positions, std::vector<Angle> rotations,
                              double stepDuration, bool classic) {
    // There is one hand at a time: the old one goes even if the new list turns out to hold no
    // point.
    if (_hand) {
        _hand->reset();
        _hand = nullptr;
    }
    // Empty entries mark places where the hand lifts off. The hand starts at the first real point,
    // and a list without one leaves no hand.
    const auto first = std::ranges::find_if(positions, [](const auto& point) { return point.has_value(); });
    if (first == positions.end()) {
        return;
    }
    const Point start = first->value_or(Point{});
    if (classic || _handDisplayMode == DISPLAY_MODE_CPU || _displayMode == DISPLAY_MODE_CPU) {
        _hand = addChild(make<ClassicCursor>());
    } else {
        raiseBase();
        const Ref<TutorialStep> step = engine().currentStep();
        const bool blocCursor = step && step->condition() && step->condition()->hasBlocCursor();
        _hand = _base->addChild(make<GpuCursor>(blocCursor));
    }
    _hand->setVisible(true);
    // The hand starts transparent; the timeline fades it in.
    _hand->setAlpha(0);
    _hand->setPosition(start);
    // Only the first rotation is used, for the whole path.
    if (!rotations.empty()) {
        _hand->setCursorRotation(rotations.front().radians());
    }
    // One point is pressed on the spot, while a longer list, even a point followed by an empty
    // entry, is traced as a path.
    if (positions.size() == 1) {
        pressCycle(*_hand);
    } else {
        tracePath(*_hand, std::move(positions), stepDuration);
    }
}

void TutorialLayer::pressCycle(HintCursor& hand) {
    // The timeline belongs to the hand and is reused, so a cursor without one is left still and
    // transparent.
    const Ref<Timeline> timeline = emptiedTimeline(hand);
    if (!timeline) {
        return;
    }
    hand.setOffsetX(0);
    hand.setOffsetY(0);
    hand.setAlpha(0);
    // The edges of the reference frame: the tablet's 1024 by 768, or the phone's 640 by its stage height.
    const double width = settingsContext().WIDTH;
    const double height = settingsContext().HEIGHT;
    Rect box = hand.box();
    // A hand that would overrun the right edge is mirrored to the other side of its point. The box
    // is measured again because the height test below needs the mirrored picture.
    if (box.right() > width) {
        hand.flip(-1);
        box = hand.box();
    }
    const Ref<HintCursor> self = &hand;
    if (box.bottom() <= height) {
        // The hand draws back along its own diagonal before pressing. Unrotated, a is 45 degrees
        // and both offsets are about -4.24; a mirrored GpuCursor turns dx round through its
        // negative scale.
        const double a = hand.cursorRotation() + std::numbers::pi / 4;
        const double sign = dynamic_cast<GpuCursor*>(&hand) ? hand.scaleX() : 1;
        const double dx = -PRESS_DISTANCE * std::cos(a) * sign;
        const double dy = -PRESS_DISTANCE * std::sin(a);
        timeline->insert(0, tween(self).to(OFFSET_X, dx).to(OFFSET_Y, dy).to(prop::alpha, 1).over(PRESS_FADE))
            .insert(PRESS_UP_AT, tween(self).to(OFFSET_X, 0).to(OFFSET_Y, 0).to(prop::alpha, 0).over(PRESS_FADE));
    } else {
        // A hand too low for the frame is lifted and only fades, without the backward movement.
        liftOntoFrame(hand);
        timeline->insert(0, tween(self).to(prop::alpha, 1).over(PRESS_FADE))
            .insert(PRESS_UP_AT, tween(self).to(prop::alpha, 0).over(PRESS_FADE));
    }
    timeline->callAt(PRESS_DOWN_AT, {self, &HintCursor::touch}).callAt(PRESS_UP_AT, {self, &HintCursor::release});
    // Pads the timeline to 1.9 s. The hand fades in by 0.3, touches at 0.7, lets go at 1.3 and is
    // gone by 1.6, which leaves 0.3 s of pause.
    timeline->wait(PRESS_UP_AT + PRESS_FADE + PRESS_IDLE - timeline->duration());
    timeline->restart();
}

void TutorialLayer::tracePath(HintCursor& hand, std::vector<std::optional<Point>> positions, double stepDuration) {
    const Ref<Timeline> timeline = emptiedTimeline(hand);
    if (!timeline) {
        return;
    }
    // A closing empty entry makes every path end with the hand letting go and fading out, even if
    // the caller gave none.
    positions.emplace_back();
    const Ref<HintCursor> self = &hand;
    bool previousWasPoint = false;
    for (const std::optional<Point>& entry : positions) {
        if (entry) {
            // A point at the start or after an empty entry is reached by a jump while the hand is
            // transparent, followed by a fade-in with the touch halfway. A point after another
            // point is dragged to. For two points and a step of 1 s that means 1 s to appear and
            // touch, 1 s to drag and 1 s to fade, plus two tiny waits of 0.001 s.
            const bool jump = !previousWasPoint;
            timeline->append(tween(self)
                                 .to(prop::x, entry->x)
                                 .to(prop::y, entry->y)
                                 .over(jump ? JUMP : stepDuration)
                                 .ease(Ease::Linear));
            if (jump) {
                timeline->append(tween(self).to(prop::alpha, 0.5).over(stepDuration / 2).ease(Ease::Linear))
                    .call({self, &HintCursor::touch})
                    .append(tween(self).to(prop::alpha, 1).over(stepDuration / 2).ease(Ease::Linear));
            }
        } else {
            // Two empty entries in a row simply lengthen the pause by another stepDuration.
            timeline->wait(JUMP).call({self, &HintCursor::release});
            timeline->append(tween(self).to(prop::alpha, 0).over(stepDuration).ease(Ease::Linear));
        }
        previousWasPoint = entry.has_value();
    }
    timeline->restart();
}

// Arrows

void TutorialLayer::setArrowPosition(double x, double y, double rotation) {
    setArrowPositions({Point{x, y}}, {rotation});
}

void TutorialLayer::setArrowPositions(const std::vector<Point>& positions, const std::vector<double>& rotations) {
    const Ref<TutorialStep> step = engine().currentStep();
    if (step && step->fadeToBlack()) {
        later(HAND_DELAY, [this, positions, rotations] { placeArrows(positions, rotations); });
    } else {
        placeArrows(positions, rotations);
    }
}

Ref<HintCursor> TutorialLayer::makeArrow() {
    // A GPU arrow is added to the scene root and not to base, so removing base does not remove it;
    // removeCursors does that.
    if (_displayMode == DISPLAY_MODE_CPU) {
        return addChild(make<ClassicArrow>(ClassicArrow::ARROW));
    }
    return gpuRoot()->addChild(make<GpuArrow>());
}

void TutorialLayer::placeArrows(const std::vector<Point>& positions, const std::vector<double>& rotations) {
    if (TamselConfig::instance().isSmart()) {
        return;
    }
    // Calls within a step add to each other: after a call with two points, one more point grows
    // the list to three and takes index 2. removeCursors sets the count back to 0.
    while (_arrows.size() < _currentArrow + positions.size()) {
        _arrows.push_back(makeArrow());
    }
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const Ref<HintCursor>& arrow = _arrows.at(_currentArrow);
        arrow->setPosition(positions[index]);
        arrow->setVisible(true);
        // A missing rotation counts as 0, so the second list may be shorter than the first.
        arrow->setCursorRotation(index < rotations.size() ? rotations[index] : 0);
        arrow->setWatcher(&bob);
        ++_currentArrow;
    }
}

void TutorialLayer::setBigArrowPosition(double x, double y, double rotation) {
    // The endless tween of an earlier call has to go first, or it would keep pulling y towards its
    // old place. With y = 400 the arrow then moves between 400 and 330. The arrow itself must
    // already have been made by prepare().
    killTweensOf(_bigArrow);
    _bigArrow->setPosition(x, y);
    _bigArrow->setCursorRotation(rotation);
    _bigArrow->setVisible(true);
    tween(_bigArrow).to(prop::y, y - BIG_ARROW_RISE).over(BIG_ARROW_SECONDS).ease(Ease::QuadInOut).forever().yoyo();
}

// The hand is not faded here; it keeps its own timeline.
void TutorialLayer::fadeCursors(double toAlpha) {
    if (_bigArrow) {
        tween(_bigArrow).to(prop::alpha, toAlpha).over(CURSOR_FADE).ease(Ease::Linear);
    }
    for (const Ref<HintCursor>& arrow : _arrows) {
        tween(arrow).to(prop::alpha, toAlpha).over(CURSOR_FADE).ease(Ease::Linear);
    }
}

void TutorialLayer::removeCursors() {
    // This stops every pending timer of the layer, including those that refresh() queued for the
    // shade, the message and the buttons, so cursors must be cleared before a step is refreshed
    // and not after.
    clearTimers(false);
    if (_hand) {
        _hand->reset();
        _hand = nullptr;
    }
    std::vector<Ref<HintCursor>> cursors = _arrows;
    if (_bigArrow) {
        cursors.push_back(_bigArrow);
    }
    for (const Ref<HintCursor>& cursor : cursors) {
        // A fade that is under way ends first, so that the cursor is whole when it is placed again.
        completeTweensOf(cursor);
        // The big arrow is kept for later steps, so its watcher, mirroring and opacity are put
        // back to their defaults here. The small arrows go through the same reset and are then
        // dropped.
        cursor->setWatcher({});
        cursor->flip(1);
        cursor->setAlpha(1);
        cursor->setVisible(false);
    }
    for (const Ref<HintCursor>& arrow : std::exchange(_arrows, {})) {
        arrow->reset();
        arrow->removeFromParent();
    }
    // The count has to return to 0 together with the emptied list, since placeArrows uses it as an
    // index into that list.
    _currentArrow = 0;
}

}

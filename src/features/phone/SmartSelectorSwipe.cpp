/*
 * Turns pages under cover of a pair of wipes, one to hide the old page and the other, played
 * backwards, to reveal the new one. An arrow or dot goes through setSliceIdx, which starts the
 * covering wipe itself; a swipe goes from onTouch through followDrag, endDrag and slideTo to
 * onSlideOut, which selects the page once its own wipe has closed. Both ways meet in
 * changeBackground, which loads another world's picture when needed, and in uncover, whose end
 * clears _wiping. The two ways share _stLR and _stRL, so a wipe is reset and its listeners removed
 * before it is used again.
 */
#include "features/phone/SmartSelectorScreen.h"

#include "domain/tutorial/TutorialGate.h"
#include "features/phone/SmartSelectorLayout.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/sounds/SoundManager.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"

#include <cmath>

// The changes of page: the wipes that cover them, the swipe across the level frame and its slide.

namespace quarrow::inline features {

using namespace selector;

// Returns 0 when no drag is marked and inside the dead zone, else the whole distance with its
// sign. From a start of 100, x = 110 gives 0, x = 116 gives 16 and x = 84 gives -16.
double VSlidePoint::delta() const {
    if (std::isnan(initialx)) {
        return 0;
    }
    const double moved = x - initialx;
    return std::abs(moved) >= DEAD_ZONE ? moved : 0;
}

double VSlidePoint::release() {
    // Measured before the start is cleared; afterwards delta() would return 0.
    const double moved = delta();
    initialx = std::numeric_limits<double>::quiet_NaN();
    return moved;
}

void SmartSelectorScreen::onLayoutReady() {
    if (disposed()) {
        return;
    }
    // The pair is made once, on the first ready layout. Until then _stLR is null, and page changes
    // and drags go without a wipe.
    if (!_stLR) {
        const Rect area{0, 0, double(settingsContext().WIDTH), stageHeight()};
        const Ref<Texture> shape = ResX::instance().getTexture(ShapeTransition::DEFAULT_TEXTURE);
        // The pair that the phone screens share takes the same shapes, whose texture is loaded from here on.
        ShapeTransitionController::instance().init(area, shape, ShapeTransition::DEFAULT_SHAPE,
                                                   ShapeTransition::DEFAULT_OVERLAP);
        _stLR =
            make<ShapeTransition>(area, shape, ShapeTransition::DEFAULT_SHAPE, ShapeTransition::DEFAULT_OVERLAP, false);
        _stRL =
            make<ShapeTransition>(area, shape, ShapeTransition::DEFAULT_SHAPE, ShapeTransition::DEFAULT_OVERLAP, true);
        _stLR->setName("stLR");
        _stRL->setName("stRL");
    }
    // The wipes are siblings of the screen, not children, so that they can cover all of it;
    // dispose therefore removes them by hand.
    if (parent()) {
        parent()->addChild(_stLR);
        parent()->addChild(_stRL);
    }
}

void SmartSelectorScreen::setSliceIdx(int index, bool fromSwipe) {
    if (disposed() || index == _sliceIdx) {
        return;
    }
    // Compared before _sliceIdx is overwritten. Going from page 3 to 2 covers with _stLR and
    // uncovers with _stRL; going from 2 to 3 swaps them.
    const bool left = index < _sliceIdx;
    _sliceIdx = index;
    Ref<ShapeTransition> covering;
    Ref<ShapeTransition> uncovering;
    // A swipe leaves both wipes null here, since onSlideOut holds its own pair and does the
    // uncovering.
    if (!fromSwipe && _stLR) {
        _stLR->reset();
        _stRL->reset();
        covering = left ? _stLR : _stRL;
        uncovering = left ? _stRL : _stLR;
        covering->gotoRatio(0);
        covering->play();
        _wiping = true;
    }
    changeBackground(index, covering, uncovering);
    // The first change is silent, as it comes from opening the selector on a page and not from
    // turning one.
    if (std::exchange(_changedPageBefore, true)) {
        SoundManager::instance().PlaySound("CardSwitch");
    }
}

void SmartSelectorScreen::changeBackground(int page, const Ref<ShapeTransition>& covering,
                                           const Ref<ShapeTransition>& uncovering) {
    const std::string pageWorld = _bonusBox->pageAt(page)->world();
    // Pages of one world share a picture, so nothing is loaded and only the wipe remains to be
    // finished.
    if (pageWorld == world) {
        if (covering) {
            uncoverAfter(covering, uncovering);
        }
        return;
    }
    world = pageWorld;
    _packageIds.front() = world + "_grid_smart";
    PackIds packs = _packageIds;
    // The settings view's packs go in the same request as the screen's own.
    if (const auto settings = settingsView()) {
        for (const std::string& pack : settings->assetAtlas()) {
            packs.push_back(pack);
        }
    }
    ResX::instance().loadPacks(
        packs, {}, {this, [this, covering, uncovering] {
                        if (disposed()) {
                            return;
                        }
                        // Held in a reference of its own, so that the old picture outlives the
                        // provider replaced on the next line.
                        const Ref<Image> old = _bgProvider->bg();
                        _bgProvider = make<SmartBgProvider>(world, SmartBgProvider::MODE_2);
                        const Ref<Image> fresh = _bgProvider->bg();
                        addChildAt(fresh, 1);
                        refreshBlurredBg(fresh, _bgProvider->bgName());
                        // Under a covering wipe the old picture can go at once. Without one it
                        // stays until the new one has faded in, so that no gap shows.
                        if (covering) {
                            if (old) {
                                old->removeFromParent();
                            }
                            uncoverAfter(covering, uncovering);
                        } else {
                            fresh->setAlpha(0);
                            tween(fresh).to(prop::alpha, 1.0).over(FADE).onComplete({this, [old] {
                                                                                         if (old) {
                                                                                             old->removeFromParent();
                                                                                         }
                                                                                     }});
                        }
                    }});
}

void SmartSelectorScreen::uncoverAfter(const Ref<ShapeTransition>& covering, const Ref<ShapeTransition>& uncovering) {
    // Waits for half of what is left of the covering wipe: 0.6 remaining gives 0.3. A wipe that is
    // already complete gives no wait.
    const double wait = covering->isComplete() ? 0 : covering->remainingTime() / 2;
    delayedCall(wait, {this, [this, covering, uncovering] {
                           // The wipes go with the screen.
                           if (disposed()) {
                               return;
                           }
                           covering->reset();
                           uncover(uncovering);
                       }});
}

void SmartSelectorScreen::uncover(const Ref<ShapeTransition>& uncovering) {
    // A change made before the wipes exist has nothing to reveal, so the page counts as come
    // straight away.
    if (!uncovering) {
        onPageCome();
        return;
    }
    // An earlier uncovering may have been cut short with its listener still attached; without this
    // line onPageCome could run twice.
    uncovering->off(ShapeTransition::COMPLETE, this);
    uncovering->once(ShapeTransition::COMPLETE, this, &SmartSelectorScreen::onPageCome);
    uncovering->resetReverse();
    uncovering->playReverse();
}

void SmartSelectorScreen::onPageCome() {
    _wiping = false;
    // Taking the flag with the exchange announces the padlock once for each time it was due.
    if (std::exchange(_padlockDue, false)) {
        announcePadlock();
    }
}

void SmartSelectorScreen::onTouch(const TouchData& data) {
    if (disposed() || TutorialGate::instance().active() || data.touches.size() != 1) {
        return;
    }
    const Touch& touch = data.touches.front();
    const Point at = touch.locationIn(this);
    _touchPoint.x = at.x;
    _touchPoint.y = at.y;
    const Rect frame = _frame->boundsIn(*this);
    switch (touch.phase) {
    case TouchPhase::Began:
        // Only a touch that begins at the height of the level frame can become a drag. Elsewhere
        // initialx stays unset, and the moves and the release do nothing.
        if (at.y > frame.y && at.y < frame.bottom()) {
            _touchPoint.mark();
        }
        break;
    case TouchPhase::Moved:
        if (!std::isnan(_touchPoint.initialx)) {
            followDrag(_touchPoint.delta());
        }
        break;
    case TouchPhase::Ended:
        if (!std::isnan(_touchPoint.initialx)) {
            endDrag(_touchPoint.release());
        }
        break;
    default:
        break;
    }
}

/// The page follows the finger, and the wipe towards the next page covers as much of the screen as the page has left.
void SmartSelectorScreen::followDrag(double delta) {
    for (const Ref<DisplayObject>& moved :
         {Ref<DisplayObject>(_frame), Ref<DisplayObject>(_buttons), Ref<DisplayObject>(_lock)}) {
        moved->setX(delta);
    }
    if (!_stLR) {
        return;
    }
    const Ref<ShapeTransition> covering = delta >= 0 ? _stLR : _stRL;
    // The finger has crossed back over its start, so the wipe of the other side has to be
    // withdrawn before this one shows.
    if (_swipeCovering && _swipeCovering != covering) {
        _swipeCovering->reset();
    }
    _swipeCovering = covering;
    _swipeUncovering = delta >= 0 ? _stRL : _stLR;
    // The wipe starts only after the page has moved by WIPE_LEAD. If the lead were 40 and the
    // stage 400 wide, a drag of 240 would cover (240 - 40) / 400 = 0.5 of it, and one of 30 none.
    _swipeCovering->gotoRatio(std::max(0.0, std::abs(_frame->x()) - WIPE_LEAD) / STAGE_WIDTH);
}

/// A swipe far enough turns the page; a shorter one slides it back, and a tap leaves the levels to take it.
void SmartSelectorScreen::endDrag(double delta) {
    // A drag to the right, with a positive delta, goes to the page before. The levels are out of
    // reach while the page slides, and also after a short drag until the bounce ends; a delta of 0
    // keeps them in reach for the tap.
    if (delta >= SWIPE_STEP || delta <= -SWIPE_STEP) {
        setLevelsTouchable(false);
        slideTo(delta >= SWIPE_STEP ? _sliceIdx - 1 : _sliceIdx + 1);
    } else {
        setLevelsTouchable(delta == 0);
        slideTo(_sliceIdx);
    }
}

void SmartSelectorScreen::slideTo(int page) {
    // The new number makes callbacks of earlier slides stale: onSlideOut and its change step
    // compare theirs with _slide and give up when they differ.
    const int slide = ++_slide;
    for (const Ref<Tween>& running : std::exchange(_slides, {})) {
        running->kill();
    }
    const std::array moved{Ref<DisplayObject>(_frame), Ref<DisplayObject>(_buttons), Ref<DisplayObject>(_lock)};
    // A swipe past either end, such as page -1 from page 0, bounces back like one that was too
    // short, and its wipe is played back.
    if (page == _sliceIdx || page < 0 || page >= _selector->slotCount()) {
        if (_swipeCovering) {
            _swipeCovering->playReverse();
        }
        for (const Ref<DisplayObject>& object : moved) {
            // The slide that this one replaces may have faded the page part of the way.
            _slides.push_back(tween(object)
                                  .to(prop::x, 0.0)
                                  .to(prop::alpha, 1.0)
                                  .over(SLIDE_SECONDS)
                                  .onComplete({this, [this] {
                                                   // A bounce that ends leaves the levels in reach again.
                                                   setLevelsTouchable(true);
                                               }}));
        }
        return;
    }
    if (_swipeCovering) {
        _swipeCovering->play();
    }
    const double to = page < _sliceIdx ? SLIDE_DISTANCE : -SLIDE_DISTANCE;
    for (const Ref<DisplayObject>& object : moved) {
        auto out = tween(object).to(prop::x, to).to(prop::alpha, 0.0).over(SLIDE_SECONDS);
        // One of the three tweens carries the callback, so that the page is turned once and not
        // three times.
        if (object == _buttons) {
            out.onComplete({this, [this, page, slide] { onSlideOut(page, slide); }});
        }
        _slides.push_back(out);
    }
}

void SmartSelectorScreen::onSlideOut(int page, int slide) {
    if (disposed() || slide != _slide) {
        return;
    }
    setLevelsTouchable(true);
    // The buttons' slide ends first: the others' would otherwise take their last step after the jump, to the side that
    // the page left by.
    for (const Ref<Tween>& running : std::exchange(_slides, {})) {
        running->kill();
    }
    for (const Ref<DisplayObject>& object :
         {Ref<DisplayObject>(_lock), Ref<DisplayObject>(_frame), Ref<DisplayObject>(_buttons)}) {
        // Mirrors the page to the opposite side: if it left at 300 it is put at -300 and slides in
        // from there to 0.
        object->setX(-object->x());
        _slides.push_back(tween(object).to(prop::x, 0.0).to(prop::alpha, 1.0).over(SLIDE_IN_SECONDS));
    }
    const auto change = [this, page, slide] {
        if (slide != _slide) {
            return;
        }
        const Ref<ShapeTransition> uncovering = std::exchange(_swipeUncovering, nullptr);
        if (const Ref<ShapeTransition> covering = std::exchange(_swipeCovering, nullptr)) {
            // The wipe is used again for later pages, so this listener must go, or its next
            // completion would run the change again.
            covering->off(ShapeTransition::COMPLETE, this);
            covering->reset();
        }
        // selectElement reaches setSliceIdx through onSlotChanged, and the flag stops it from
        // starting a second wipe. _wiping is set by hand because setSliceIdx leaves it alone for a
        // swipe.
        _holdPageWipe = true;
        _wiping = true;
        _selector->selectElement(page);
        _holdPageWipe = false;
        uncover(uncovering);
    };
    // The page is changed only once the wipe has closed over it, or at once when there is no wipe
    // to wait for.
    if (!_swipeCovering || _swipeCovering->isComplete()) {
        change();
    } else {
        _swipeCovering->on(ShapeTransition::COMPLETE, this, change);
    }
}

}

/*
 * Builds and runs a vertical stack of offer icons once no popup is in the way. init() leads
 * through a popup check and a one-second timer to buildBar(), which asks the subclass for icons,
 * sorts them and starts two timers: one brings the icons in, the other begins the pulsing. Later
 * changes go through refreshOffers() and detachButton(), which use tweenStack() to fill or close
 * the stack; its completion calls refreshOffers() again. _icons holds the stack from top to
 * bottom, and an icon's index in it decides its place.
 */
#include "features/offers/BaseIconBarController.h"

#include "domain/session/SessionModel.h"
#include "features/offers/OffersCondition.h"
#include "features/offers/SideIcon.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/time/IntervalTimer.h"
#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "platform/tween/Tweens.h"

namespace quarrow::inline features {
namespace {

constexpr double STACK_S = 0.4;
constexpr double STACK_DELAY_S = 0.25;

bool popupsAreUp() {
    const MessageBoxManager& popups = MessageBoxManager::instance();
    return popups.sequencer()->hasMessageBox() || popups.messageBoxCount() > 0;
}

}

BaseIconBarController::BaseIconBarController(const Ref<Sprite>& root, const Ref<EventDispatcher>& dispatcher,
                                             double yOffset)
    : _dispatcher(dispatcher), _root(root), _yOffset(yOffset) {}

double BaseIconBarController::slotY(std::size_t index) const {
    return _yOffset + SLOT_HEIGHT * static_cast<double>(index);
}

void BaseIconBarController::init(const Ref<SessionModel>& sessionModel) {
    _sessionModel = sessionModel;
    waitForQuietScreen();
}

void BaseIconBarController::waitForQuietScreen() {
    if (popupsAreUp()) {
        MessageBoxManager::instance().on(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this,
                                         &BaseIconBarController::onNoMorePopups);
    } else {
        startConstructionTimer();
    }
}

void BaseIconBarController::onNoMorePopups() {
    // Only the queue is asked here; onConstructionTimer() looks at the popup count again before
    // anything is built, and restarts the wait if a popup has opened during the delay.
    if (MessageBoxManager::instance().sequencer()->hasMessageBox()) {
        return;
    }
    MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this);
    startConstructionTimer();
}

void BaseIconBarController::startConstructionTimer() {
    if (_constructionTimer) {
        _constructionTimer->stop();
    }
    _constructionTimer =
        OneShotTimer::after(CONSTRUCTION_DELAY_MS, {this, &BaseIconBarController::onConstructionTimer});
}

void BaseIconBarController::onConstructionTimer() {
    _constructionTimer.reset();
    if (_constructed || _disposed) {
        return;
    }
    if (popupsAreUp()) {
        waitForQuietScreen();
    } else {
        buildBar();
    }
}

void BaseIconBarController::onConstructHelpers() {
    _conditions = make<OffersCondition>(nullptr, _sessionModel->userInfo(), _sessionModel->progressController());
}

void BaseIconBarController::buildBar() {
    _constructed = true;
    onConstructHelpers();
    if (createIcons() > 0 && _icons.size() > 1) {
        sortIcons();
    }
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        _icons[i]->setY(std::trunc(slotY(i)));
        _root->addChild(_icons[i]);
    }
    if (_icons.empty()) {
        return;
    }
    const int count = static_cast<int>(_icons.size());
    _spawnTimer = IntervalTimer::every(SideIcon::SPAWN_DELAY, {this, &BaseIconBarController::spawn}, count);
    // The last entrance starts at count times the spawn delay, so adding one intro's length holds
    // the pulsing back until that icon has arrived.
    _cycleStartTimer = OneShotTimer::after(SideIcon::INTRO_DURATION + SideIcon::SPAWN_DELAY * count,
                                           {this, &BaseIconBarController::startCycle});
}

void BaseIconBarController::sortIcons() {
    // Higher priority goes nearer the top; being stable, the sort leaves icons of equal priority
    // in their present order.
    std::ranges::stable_sort(_icons, std::ranges::greater(), &SideIcon::priority);
}

void BaseIconBarController::spawn() {
    // The firings still due, this one included.
    const int due = _spawnTimer ? _spawnTimer->intervalCount() : 1;
    // With three icons, firings with 3, 2 and 1 still due give indexes 0, 1 and 2. If one icon has
    // left meanwhile, 3 due out of 2 icons gives -1 and the firing is skipped; the min keeps the
    // index inside the list.
    const int index = std::min(static_cast<int>(_icons.size()) - due, static_cast<int>(_icons.size()) - 1);
    if (index >= 0) {
        _icons[static_cast<std::size_t>(index)]->playIntoAnim();
    }
}

void BaseIconBarController::startCycle() {
    // cycle() pulses by itself only once _animatedBefore is set, which happens after the first
    // pulse, so the first round is started by hand.
    cycle();
    animate();
}

void BaseIconBarController::cycle() {
    _animationPool.clear();
    if (isIdle()) {
        for (const Ref<SideIcon>& icon : _icons) {
            if (RandomSource::instance().next() < 0.5) {
                _animationPool.push_back(icon);
            } else {
                _animationPool.insert(_animationPool.begin(), icon);
            }
        }
    }
    if (_animatedBefore) {
        animate();
    }
    if (_cycleTimer) {
        _cycleTimer->stop();
    }
    _cycleTimer = OneShotTimer::after(CYCLE_MS, {this, &BaseIconBarController::cycle});
}

void BaseIconBarController::animate() {
    if (!isIdle()) {
        _animationPool.clear();
        return;
    }
    if (_animationPool.empty()) {
        return;
    }
    const Ref<SideIcon> icon = _animationPool.front();
    _animationPool.erase(_animationPool.begin());
    icon->playInternalAnim();
    if (_animationTimer) {
        _animationTimer->stop();
    }
    // Each pulse books the next: three icons pulse at 0, 1.5 and 3 seconds, then the empty pool
    // ends the chain until the next cycle.
    _animationTimer = OneShotTimer::after(ANIMATION_MS, {this, [this] {
                                                             _animatedBefore = true;
                                                             animate();
                                                         }});
}

bool BaseIconBarController::isIdle() const {
    return std::ranges::none_of(_icons, &SideIcon::selected);
}

void BaseIconBarController::addIcon(int offer, const Ref<SideIcon>& icon) {
    _icons.push_back(icon);
    _offerUI[offer] = icon;
    // The mark outlives the icon: detachButton() drops the _offerUI entry but not this one, which
    // stays until freeOffer().
    _usedOffers[offer] = 1;
}

void BaseIconBarController::refreshOffers(bool andUpdateConditions) {
    if (!_constructed || _disposed) {
        return;
    }
    if (andUpdateConditions) {
        // Walks a copy because detachButton() erases from _icons, which would upset the loop and
        // leave its reference argument naming a moved or dead element.
        for (const Ref<SideIcon>& icon : std::vector(_icons)) {
            detachButton(icon);
        }
        _conditions->refresh();
        return;
    }
    for (const Ref<SideIcon>& icon : _icons) {
        // Icons made by createIcons() below that are still invisible get their entrance on the
        // next call, which tweenStack() makes when it finishes.
        if (!icon->visible()) {
            icon->playIntoAnim();
        }
    }
    if (createIcons() > 0) {
        if (_icons.size() > 1) {
            sortIcons();
        }
        tweenStack();
    }
}

void BaseIconBarController::detachButton(const Ref<SideIcon>& icon) {
    const auto found = std::ranges::find(_icons, icon);
    if (found == _icons.end()) {
        return;
    }
    // The pool may still hold the departing icon, so it is emptied before a pulse can disturb the
    // outro.
    _animationPool.clear();
    _icons.erase(found);
    icon->playOutroAnim();
    std::erase_if(_offerUI, [&](const auto& entry) { return entry.second == icon; });
    tweenStack();
}

void BaseIconBarController::tweenStack() {
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        const Ref<SideIcon>& icon = _icons[i];
        const double target = slotY(i);
        auto move = tween(icon).to(prop::y, target).over(STACK_S).delay(STACK_DELAY_S);
        // Only a move up the column bounces: from slot 2 to slot 1, with no offset, y goes from
        // 280 to 140.
        if (target < icon->y()) {
            move.ease(Ease::BounceOut);
        }
        // One icon reports for the whole stack, so refreshOffers() runs once per move. The two
        // stop calling each other when createIcons() returns 0.
        if (i == 0) {
            move.onComplete({this, [this] { refreshOffers(); }});
        }
        _root->addChild(icon);
    }
}

void BaseIconBarController::dispose() {
    // A second call returns at once. The first stops the timers before dropping the icons, since
    // their callbacks work on this object's lists.
    if (std::exchange(_disposed, true)) {
        return;
    }
    MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this);
    for (Ref<OneShotTimer>* timer : {&_constructionTimer, &_cycleStartTimer, &_cycleTimer, &_animationTimer}) {
        if (*timer) {
            (*timer)->stop();
            timer->reset();
        }
    }
    if (_spawnTimer) {
        _spawnTimer->dispose();
        _spawnTimer.reset();
    }
    _animationPool.clear();
    for (const Ref<SideIcon>& icon : _icons) {
        icon->dispose();
    }
    _icons.clear();
    _offerUI.clear();
    _root.reset();
    _sessionModel.reset();
    Object::dispose();
}

}

/*
 * A timer that keeps rearming itself plays rounds of hints over a list of registered items.
 * Registration picks the kind of hint, glow for board cells and shake for the rest, and run()
 * walks the list from a random place. The timer also serves as the active flag: setActive()
 * compares against it, and arm() replaces it, so no two waits run side by side.
 */
#include "ui/effects/pickups/IdleRegistry.h"

#include "lumo/context/SettingsContext.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "platform/tween/Animation.h"
#include "ui/effects/pickups/IBoardCell.h"
#include "ui/effects/pickups/IdleHint.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

/// One item in so many may glow in a round.
constexpr double ITEMS_PER_GLOW = 4;

}

void IdleRegistry::registerItem(const Ref<DisplayObject>& payload, double ratio, int skipCount) {
    // Any earlier hint for the item is dropped first, so registering twice leaves one hint, now at
    // the end of the list.
    unregister(payload);
    if (payload.is<IBoardCell>()) {
        _hints.emplace_back(make<GlowFx>(payload));
    } else {
        _hints.emplace_back(make<ShakeFx>(payload, ratio, skipCount));
    }
}

void IdleRegistry::unregister(const Ref<DisplayObject>& payload) {
    std::erase_if(_hints, [&](const Ref<IdleHint>& hint) {
        // A hint whose item has gone returns an empty target, so passing null removes those hints.
        const bool matches = hint->target() == payload;
        if (matches) {
            hint->dispose();
        }
        return matches;
    });
}

int IdleRegistry::ndoober() const {
    return static_cast<int>(std::ranges::count_if(_hints, [](const Ref<IdleHint>& hint) { return !hint->isGlow(); }));
}

void IdleRegistry::observe(const Ref<Animation>& timeline) {
    _observed.emplace_back(timeline);
}

void IdleRegistry::setActive(bool active) {
    // Asking for the state it is already in changes nothing, so a repeated call neither restarts
    // the wait nor touches the observed timelines.
    if (active == static_cast<bool>(_timer)) {
        return;
    }
    for (const Weak<Animation>& timeline : _observed) {
        if (timeline) {
            active ? timeline->resume() : timeline->pause();
        }
    }
    if (active) {
        arm(DELAY);
    } else {
        disposeAndReset(_timer);
    }
}

void IdleRegistry::onDigg(const Ref<DisplayObject>& cell) {
    if (!settingsContext().isSmartLayout) {
        return;
    }
    arm(DELAY);
    if (!cell.as<IBoardCell>()->isTrap()) {
        registerItem(cell);
    }
}

void IdleRegistry::arm(int ms) {
    disposeAndReset(_timer);
    if (!disposed()) {
        _timer = MainLoop::instance().after(ms, {this, &IdleRegistry::run});
    }
}

void IdleRegistry::run() {
    // The next round is booked before the early return, so the rounds go on while the list is
    // empty and pick up items that are registered later.
    arm(INTERVAL);
    // This must come before the hints run, because GlowFx::run() uses its target without a check.
    unregister(nullptr); // The items that are gone.
    if (_hints.empty()) {
        return;
    }
    // Nine items give ceil(9 / 4) = 3 glows.
    int glows = ceilToInt(num() / ITEMS_PER_GLOW);
    int shakes = ndoober() > 0 ? 1 : 0;
    // From a random item to the last, and then all of them from the first.
    const int first = std::max(1, RandomSource::instance().below(num()));
    // With 5 items and a start at 3, the order is 3, 4, 0, 1, 2, 3, 4, unless the budget runs out
    // sooner. A single item starts at turn 1, which wraps to index 0.
    for (int turn = first; turn < 2 * num() && glows + shakes > 0; ++turn) {
        IdleHint& hint = *_hints[static_cast<std::size_t>(turn % num())];
        if (hint.isGlow() || shakes != 0) {
            hint.run();
        }
        if (hint.isGlow()) {
            glows = std::max(0, glows - 1);
        } else {
            --shakes;
        }
    }
}

void IdleRegistry::dispose() {
    disposeAndReset(_timer);
    for (const Ref<IdleHint>& hint : std::exchange(_hints, {})) {
        hint->dispose();
    }
    _observed.clear();
    Object::dispose();
}

}

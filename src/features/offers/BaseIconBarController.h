#pragma once

#include "platform/display/Sprite.h"

#include <map>

namespace quarrow::inline domain {
class SessionModel;
}

namespace quarrow::inline lumo {
class IntervalTimer;
class OneShotTimer;
}

namespace quarrow::inline features {

class OffersCondition;
class SideIcon;

/// The mechanics of a column of offer icons: it waits for a quiet screen, places the icons, brings them in one after
/// the other, pulses one at a time every ten seconds, and takes them off. Which icons exist is its subclass's choice.
class BaseIconBarController : public Object {
public:
    static constexpr double SLOT_HEIGHT = 140;
    static constexpr double CONSTRUCTION_DELAY_MS = 1000;
    static constexpr double CYCLE_MS = 10'000;
    static constexpr double ANIMATION_MS = 1500;

    BaseIconBarController(const Ref<Sprite>& root, const Ref<EventDispatcher>& dispatcher, double yOffset = 0);

    /// Starts the wait for a quiet screen.
    virtual void init(const Ref<SessionModel>& sessionModel);
    /// With new conditions every icon is taken off first, and the offers are weighed again.
    void refreshOffers(bool andUpdateConditions = false);
    /// Moves every icon to its slot.
    void tweenStack();
    void dispose() override;

    const std::vector<Ref<SideIcon>>& icons() const { return _icons; }
    bool constructed() const { return _constructed; }
    bool isUsed(int offer) const { return _usedOffers.contains(offer); }
    bool isShown(int offer) const { return _offerUI.contains(offer); }
    /// The icon shown for the offer, if any.
    Ref<SideIcon> iconOf(int offer) const {
        const auto found = _offerUI.find(offer);
        return found == _offerUI.end() ? nullptr : found->second;
    }

protected:
    virtual void onConstructHelpers();
    /// Creates the icons that are due, and tells how many.
    virtual int createIcons() { return 0; }
    void detachButton(const Ref<SideIcon>& icon);
    /// Records the icon under its offer, and marks the offer used.
    void addIcon(int offer, const Ref<SideIcon>& icon);
    void freeOffer(int offer) { _usedOffers.erase(offer); }

    Weak<EventDispatcher> _dispatcher;
    Ref<OffersCondition> _conditions;
    std::map<int, Ref<SideIcon>> _offerUI;
    std::map<int, int> _usedOffers;

private:
    void waitForQuietScreen();
    void onNoMorePopups();
    void startConstructionTimer();
    void onConstructionTimer();
    void buildBar();
    void sortIcons();
    void spawn();
    void startCycle();
    void cycle();
    void animate();
    bool isIdle() const;
    double slotY(std::size_t index) const;

    Ref<Sprite> _root;
    double _yOffset;
    Ref<SessionModel> _sessionModel;
    std::vector<Ref<SideIcon>> _icons;
    std::vector<Ref<SideIcon>> _animationPool;
    Ref<OneShotTimer> _constructionTimer;
    Ref<IntervalTimer> _spawnTimer;
    Ref<OneShotTimer> _cycleStartTimer;
    Ref<OneShotTimer> _cycleTimer;
    Ref<OneShotTimer> _animationTimer;
    bool _animatedBefore = false;
    bool _constructed = false;
    bool _disposed = false;

protected:
    const Ref<SessionModel>& sessionModel() const { return _sessionModel; }
};

}

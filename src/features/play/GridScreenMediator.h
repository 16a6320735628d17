#pragma once

#include "platform/events/EventMap.h"
#include "platform/input/KeyEvents.h"

namespace quarrow::inline platform {
class BeanList;
}

namespace quarrow::inline features {

struct GridPlay;
class GridBoosterEffects;
class GridBoostersScreen;
class GridDigging;
class GridFrameFeed;
class GridPausing;
class GridScreen;
class GridTools;
class GridTransitions;
class MenuSettingsMediatorHelper;
class TutorialSwitch;

/// Runs the grid screen on display: binds it, plays its intro and routes its input. The rules are its collaborators':
/// digging, tools, booster effects, transitions, pausing and the frame feed.
class GridScreenMediator : public Object {
public:
    GridScreenMediator();
    ~GridScreenMediator() override;

    /// Adds the mediator and its collaborators. They belong after the session model and the game controller, which have
    /// to hear of a continue first.
    void addTo(BeanList& beans);
    void wire(Wiring& wiring) override;
    /// Places the "Show tips" switch under the frame and ties it to the tutorial. A grid screen offers it where the
    /// tutorial says so (`gridHasShowTips`), which this layout never does.
    Ref<TutorialSwitch> offerTipsSwitch(GridScreen& screen);

protected:
    /// The intro is over.
    virtual void dispatchReady();

    Ref<GridPlay> _play;
    Ref<GridPausing> _pausing;

private:
    void viewAdded(const Ref<GridScreen>& screen);
    void viewRemoved(const Ref<GridScreen>& screen);
    void viewBoostersAdded(const Ref<GridBoostersScreen>& panel);
    void viewBoostersRemoved(const Ref<GridBoostersScreen>& panel);
    void playIntro();
    void appearClues(double delay);
    void onTouch(Event& event);
    void onKeyUp(const KeyData& key);
    void onMissionButton();
    void viewPp(int gems);

    Ref<GridDigging> _digging;
    Ref<GridTools> _tools;
    Ref<GridBoosterEffects> _boosterEffects;
    Ref<GridTransitions> _transitions;
    Ref<GridFrameFeed> _feed;
    Ref<MenuSettingsMediatorHelper> _menuSettingsMediatorHelper;
    EventMap _eventMap;
};

/// Adds what a device calls for: a grid that gets ready in the background, and the tutorial's overlay on a centred
/// board.
class MobileGridScreenMediator final : public GridScreenMediator {
public:
    void wire(Wiring& wiring) override;

private:
    void dispatchReady() override;
    void onTutoSetup();
    void onCheckBlurredBgDisplay();
    void onCheckBlurredBgHide();
};

}

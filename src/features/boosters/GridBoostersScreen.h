#pragma once

#include "features/boosters/BoosterPrompter.h"
#include "features/boosters/BoosterView.h"
#include "ui/screens/Screen.h"

namespace quarrow::inline features {

class GridScreenParams;

/// The booster panel, layered over the grid screen: nine slots, the prompter, and the dialog of a selector booster.
class GridBoostersScreen final : public Screen {
public:
    using Params = GridScreenParams;
    static constexpr std::size_t SLOT_COUNT = 9;

    explicit GridBoostersScreen(const Ref<GridScreenParams>& params);

    void wire(Wiring& wiring) override;
    void initScreen() override;

    const Ref<BoosterPrompter>& prompter() const { return _prompter; }
    /// False, and adds nothing, for a booster that has no slot.
    bool addBooster(const Ref<BoosterView>& button);
    /// Gives each free slot its picture, and returns those.
    std::vector<Ref<Image>> fillWithEmptyBooster();
    /// Every slot has to be filled.
    void updatePositions();
    /// The buttons start and stop taking touches.
    void registerBoosters();
    void unregisterBoosters();
    /// The button of the booster, if the panel shows it.
    Ref<BoosterView> boosterView(int boosterId) const;
    bool isGridMode() const { return _gridMode; }

    void setEndTransition(bool leaving) override;
    void transitionStart(const Callback<>& done) override;
    void directTransitionStart(const Callback<>& done) override;
    void transitionEnd(const Callback<>& done) override;
    void directTransitionEnd(const Callback<>& done) override;
    void suspendRefresh() override {}
    void resumeRefresh() override {}

private:
    void openSelection(const Ref<BoosterView>& button);
    void validateSelection();
    void setSlotsVisible(bool visible);
    void fadeDialogTo(double alpha);

    Injected<EventDispatcher> _dispatcher;
    std::array<Ref<DisplayObject>, SLOT_COUNT> _slots;
    Ref<BoosterPrompter> _prompter;
    /// Both are set while a selector is being aimed.
    Ref<Sprite> _dialog;
    Ref<BoosterView> _selecting;
    bool _gridMode;
};

}

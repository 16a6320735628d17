#pragma once

#include "features/bonus/PageScreenParams.h"
#include "platform/inject/Injected.h"
#include "ui/screens/ScreenCommon.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline domain {
class BoSaga;
class BoSeason;
class BonusBoxModel;
class BonusPageModel;
class GameplaySessionController;
class ProgressController;
class SessionModel;
}

namespace quarrow::inline ui {
class SPButton;
class SlotSelector;
}

namespace quarrow::inline features {

class BarCounterLayout;
class BonusPadlockView;
class BonusSlotAction;
class GlobalStarCounter;
class PageScreenSlotSelectorView;
class StarCounter;

/// One page of a bonus box: fifteen spots in three rows, a padlock while the page is locked, a row of pages, and
/// after the last page one that announces more. Its mediator hands it the box with setLayout.
class PageScreen final : public ScreenCommon {
public:
    using Params = PageScreenParams;
    /// Both bubble.
    static constexpr EventType<> EVENT_DISPLAY_PADLOCK{"evDisplayPadlock"};
    static constexpr EventType<> EVENT_TRIGGER_SPOT{"evTriggerSpot"};
    static constexpr double FADE_DELAY = 0.4;
    static constexpr int SPOT_COLUMNS = 5;

    explicit PageScreen(const Ref<Params>& params);
    ~PageScreen() override;

    /// Called after an open spot was tapped, with the screen no longer taking input.
    Callback<> handleSpotSelected;

    void wire(Wiring& wiring) override;
    void initScreen() override;
    void setLayout(const Ref<BonusBoxModel>& box);
    /// Builds everything again for new content, without fading the page in again.
    void reset();
    void dispose() override;

    const Ref<Params>& params() const { return _params; }
    const Ref<BoSaga>& saga() const { return _saga; }
    const Ref<BoSeason>& season() const { return _season; }
    const Ref<BonusBoxModel>& bonusBox() const { return _box; }
    /// The slot shown; the last one is the coming-soon page.
    int pageIdx() const;
    int selectedSpotIdx() const { return _selectedSpotIdx; }
    const std::vector<Ref<PictoButton>>& spotButtons() const { return _spotButtons; }
    const Ref<BonusPadlockView>& padlockView() const { return _padlock; }
    const Ref<GlobalStarCounter>& globalStarCounter() const { return _globalStarCounter; }
    const Ref<StarCounter>& pageStarCounter() const { return _pageStarCounter; }
    const Ref<SlotSelector>& slotSelector() const { return _slotSelector; }
    const Ref<SPButton>& goToButton() const { return _goToButton; }
    bool isPageAutoUnlockable() const { return _isPageAutoUnlockable; }
    bool showsComingSoon() const;
    /// The last open spot, or before any the play scope's; empty before the first layout.
    Ref<PictoButton> currentPin() const;

private:
    void onPostConstruct();
    void tearDown();
    void createSlotSelector();

    void onSlotChanged();
    void pageTransition();
    void layOutPage(const Ref<BonusPageModel>& page);
    void layOutPadlock(const Ref<BonusPageModel>& page);
    Ref<PictoButton> addSpot(const Ref<BonusPageModel>& page, int spotIdx, bool isOpen);
    void addStars(const Ref<PictoButton>& spot, int count);
    void fadeInNewSpot(const Ref<PictoButton>& button);
    void updateTitles(const Ref<BonusPageModel>& page);
    void showGoToButton(bool clickable);
    void fadePage();
    void onLayoutReady();
    void layOutComingSoon();

    void onPadlockTriggered();
    void onPadlockOpened();
    void onSpotTriggered(int spotIdx);
    void goToCurrentLevel();

    int seasonStars() const;
    int levelOf(const Ref<BonusPageModel>& page) const;

    Injected<GameplaySessionController> _scope;
    Injected<SessionModel> _sessionModel;
    Injected<ProgressController> _progressController;
    Ref<Params> _params;
    Ref<BoSaga> _saga;
    Ref<BoSeason> _season;
    std::string _backgroundName;
    Ref<BonusBoxModel> _box;

    Ref<Image> _background;
    std::vector<Ref<DisplayObject>> _decor;
    Ref<BonusPadlockView> _padlock;
    Ref<Image> _comingSoonPicture;
    Ref<Sprite> _comingSoonText;
    Ref<Sprite> _title;
    Ref<Sprite> _subtitle;
    const Ref<Sprite> _spotsContainer = make<Sprite>();
    std::vector<Ref<PictoButton>> _spotButtons;
    Ref<PictoButton> _emptySpot;
    std::vector<Ref<Sprite>> _spotLabels;
    int _selectedSpotIdx = 0;

    Ref<SlotSelector> _slotSelector;
    Ref<PageScreenSlotSelectorView> _slotSelectorView;
    Ref<BonusSlotAction> _slotAction;
    Ref<BarCounterLayout> _counterLayout;
    Ref<StarCounter> _pageStarCounter;
    Ref<GlobalStarCounter> _globalStarCounter;
    Ref<SPButton> _goToButton;
    Ref<SPButton> _goToButtonDisabled;

    bool _newProgress = false;
    bool _intro = true;
    int _lastOpenSpotIndex = -1;
    int _lastLaidOutPage = -1;
    bool _isPageAutoUnlockable = false;
};

}

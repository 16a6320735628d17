#pragma once

#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/session/DataSession.h"
#include "features/phone/NavFrame.h"
#include "features/phone/ShapeTransition.h"
#include "features/phone/SmartBgProvider.h"
#include "features/phone/SmartEpisodeSlotSelectorView.h"
#include "features/phone/SmartMenuBar.h"
#include "features/phone/SmartPadlockView.h"
#include "features/settings/MenuSettingsGroup.h"
#include "platform/core/Timer.h"
#include "platform/display/Quad.h"
#include "platform/inject/Injected.h"
#include "ui/screens/ScreenCommon.h"

#include <functional>
#include <limits>

namespace quarrow::inline domain {
class BonusBoxListSession;
class BoSaga;
class BoSeason;
class SessionModel;
}

namespace quarrow::inline ui {
class ScreenController;
}

namespace quarrow::inline features {

class SmartGameModel;
class SmartIconBarController;
class SmartProgressController;

/// What the phone's episode selector is built from.
class SmartSelectorScreenParams final : public Object {
public:
    /// `page` is the page that the owner asks for, -1 for the player's own.
    SmartSelectorScreenParams(std::string background, bool ads = false, bool playCloudzIntro = false, int page = -1)
        : background(std::move(background)), ads(ads), playCloudzIntro(playCloudzIntro), page(page) {}

    std::string background;
    bool ads;
    bool playCloudzIntro;
    bool unlockMode = false;
    int page;
};

/// A point of a horizontal drag, with a dead zone of 16 px around where it began.
struct VSlidePoint {
    static constexpr double DEAD_ZONE = 16;

    double x = 0;
    double y = 0;
    double initialx = std::numeric_limits<double>::quiet_NaN();

    void mark() { initialx = x; }
    double delta() const;
    double release();
};

/// The phone's episode selector: one page of the main quest's first bonus box at a time, its levels four to a row
/// with their stars, or a padlock when it is locked, the page dots, and the lives, stars and gems bars. The player
/// changes page by a swipe, the side arrows or the cursor, each change covered by a wipe.
class SmartSelectorScreen final : public ScreenCommon {
public:
    using Params = SmartSelectorScreenParams;
    using SpotHandler = Callback<const Ref<DataSession>&>;

    explicit SmartSelectorScreen(const Ref<SmartSelectorScreenParams>& params);

    /// What the selector calls a page under its number: its world and its rank among the pages of that world, as a
    /// sentence writes it; the selector's title shows it in capitals.
    static std::string pageName(const BonusPageModel& page);

    void wire(Wiring& wiring) override;
    void initScreen() override;
    bool isKind(std::string_view kindName) const override {
        return kindName == "SmartSelectorScreen" || ScreenCommon::isKind(kindName);
    }
    void dispose() override;

    void directTransitionStart(const Callback<>& done) override;
    void directTransitionEnd(const Callback<>& done) override;
    void playCloudzIntro(const Callback<>& done = {});
    void playCloudzOutro(const Callback<>& done);

    /// Builds the page selector for the box and shows the page, or the player's own.
    void setLayout(const Ref<BonusBoxModel>& box, const Ref<BonusPageModel>& page = nullptr);
    /// Called with a session of the level that the player taps.
    SpotHandler handleSpotSelected;
    /// Lets the corner offer come once the screen is quiet. The owner calls it once popups may follow one another:
    /// a locked sequencer counts as a popup to wait for, and unlocking it empty reports nothing.
    void startOffers();
    /// Lays the screen out again for the stage's new height, as it stands at a launch at that height: the design in
    /// the middle, the counters, the frosted band and the corner offer at the bottom, the picture over all of it.
    void relayout();

    void tilt(double offsetX, double offsetY);

    const Ref<BoSaga>& saga() const { return _saga; }
    const Ref<BoSeason>& season() const { return _season; }
    const Ref<SmartSelectorScreenParams>& params() const { return _params; }
    const Ref<SmartBgProvider>& bgProvider() const { return _bgProvider; }
    const Ref<BonusBoxModel>& bonusBox() const { return _bonusBox; }
    /// Whether a page was selected yet; before that `currentPage` warns.
    bool hasCurrentPage() const;
    Ref<BonusPageModel> currentPage() const;
    int currentPageIndex() const;
    double yoffset() const;
    const Ref<SmartPadlockView>& lockButton() const { return _lock; }
    const Ref<SmartMenuBar>& menuHpCounter() const { return hpCounter; }
    const Ref<SmartEpisodeSlotSelectorView>& selectorView() const { return _selectorView; }
    const Ref<Sprite>& buttonsContainer() const { return _buttons; }
    const std::vector<Ref<PictoButton>>& levelButtons() const { return _levelButtons; }
    const Ref<DisplayObject>& title() const { return _title; }
    const Ref<SmartIconBarController>& iconBar() const { return _iconBar; }
    const Ref<MenuSettingsGroup>& menuSettingsGroup() const { return _menuSettingsGroup; }

    Ref<SmartMenuBar> hpCounter;
    Ref<SmartMenuBar> starCounter;
    Ref<SmartMenuBar> ppCounter;
    std::string world;

private:
    void onPostConstruct();
    void takeNewProgress(int own);
    void buildFrame();
    void buildPageSelector(const Ref<BonusBoxModel>& box, const Ref<BonusPageModel>& page, int own);
    void setSliceIdx(int index, bool fromSwipe = false);
    void onSlotChanged();
    void updatePageLayout(const std::string& reason);
    void showPage(const Ref<BonusPageModel>& page, int level, bool manual);
    void layOutLevels(const Ref<BonusPageModel>& page, int level, bool manual);
    void addStars(const PictoButton& button, int page, int spot);
    void markNextLevel(const PictoButton& button);
    void setTitle(const Ref<BonusPageModel>& page);
    /// A part of the page that the player turned to fades in; the layout is ready once it has.
    void fadeIn(const Ref<DisplayObject>& part);
    void onLayoutReady();
    void onTouch(const TouchData& data);
    void followDrag(double delta);
    void endDrag(double delta);
    void slideTo(int page);
    void onSlideOut(int page, int slide);
    void onLevelTap(int spot);
    void onPadlockTap();
    void onGemsTap();
    void onLivesTap();
    void refreshLives();
    void viewPp(int gems);
    void onPadlockOpened();
    void onBlurReset();
    void onGameHide();
    void onGameShow();
    void buildFrostedBand();
    /// The stage height that the screen was laid out for.
    double _laidOutFor = 0;
    void changeBackground(int page, const Ref<ShapeTransition>& covering, const Ref<ShapeTransition>& uncovering);
    void uncoverAfter(const Ref<ShapeTransition>& covering, const Ref<ShapeTransition>& uncovering);
    /// Plays the wipe that brings the new page in; the page has come once it is over.
    void uncover(const Ref<ShapeTransition>& uncovering);
    void onPageCome();
    /// Tells that the page shows its padlock, once no wipe covers it any longer.
    void announcePadlock();
    void playWipe(const Ref<ShapeTransition>& wipe, bool backwards, const Callback<>& done);
    void onScreenWipeComplete();
    void setLevelsTouchable(bool touchable);
    bool isOpen(const Ref<BonusPageModel>& page) const;

    Ref<SmartSelectorScreenParams> _params;
    Ref<BoSaga> _saga;
    Ref<BoSeason> _season;
    Injected<ScreenController> _screenController;
    Injected<SmartGameModel> _gameModel;
    Injected<SmartProgressController> _progress;
    Injected<BonusBoxListSession> _records;
    Injected<SessionModel> _sessionModel;
    Injected<EventDispatcher> _dispatcher;

    Ref<BonusBoxModel> _bonusBox;
    bool _isNewProgress = false;
    int _sliceIdx = 0;
    bool _changedPageBefore = false;
    bool _holdPageWipe = false;
    /// A wipe covers the page, or is about to uncover it.
    bool _wiping = false;
    bool _padlockDue = false;
    Ref<SlotSelector> _selector;
    Ref<SmartEpisodeSlotSelectorView> _selectorView;
    Ref<Sprite> _content = make<Sprite>();
    Ref<Sprite> _frame = make<Sprite>();
    Ref<Sprite> _buttons = make<Sprite>();
    std::vector<Ref<PictoButton>> _levelButtons;
    Ref<NavFrame> _navFrame;
    Ref<DisplayObject> _title;
    Ref<SmartPadlockView> _lock;
    Ref<SmartIconBarController> _iconBar;
    Ref<MenuSettingsGroup> _menuSettingsGroup;
    Ref<Timer> _livesTimer;
    Ref<SmartBgProvider> _bgProvider;
    Ref<Image> _blurredBg;
    Ref<Quad> _filler;
    Ref<ShapeTransition> _stLR;
    Ref<ShapeTransition> _stRL;
    /// The swipe's own wipes: the one covering now, and the one to uncover with.
    Ref<ShapeTransition> _swipeCovering;
    Ref<ShapeTransition> _swipeUncovering;
    /// The slide under way and its tweens: a later swipe replaces it, so that only the last one changes the page.
    int _slide = 0;
    std::vector<Ref<Tween>> _slides;
    Ref<Image> _levelFx;
    Ref<Image> _levelOverlay;
    VSlidePoint _touchPoint;
    Ref<ShapeTransition> _screenWipe;
    Callback<> _screenWipeDone;
    bool _outro = false;
    bool _offersStarted = false;
};

}

/*
 * Builds the lasting parts of the title screen and stacks its quest buttons. Each addSaga places a
 * button at _posY and moves that position down for the next one. A reset empties the stack,
 * rewinds the position and dispatches CLEAR, on which a listener can fill the same screen again.
 * For this reason initScreen can run more than once on one object and replaces what it made
 * before.
 */
#include "features/start/StartScreen.h"

#include "domain/gamedata/BoSaga.h"
#include "features/settings/MenuSettingsGroup.h"
#include "lumo/context/MobileIds.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/i18n/TamselTextFieldPropChecker.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/core/Runtime.h"
#include "platform/input/MouseEvents.h"
#include "platform/text/TextField.h"
#include "ui/resources/ResX.h"
#include "ui/widgets/SagaButton.h"

#include <algorithm>

namespace quarrow::inline features {
namespace {

constexpr double FIRST_SHOWING_MS = 500;
constexpr double BUTTON_WIDTH = 310;
constexpr double SMALLEST_GAP = 5;
constexpr double LARGEST_GAP = 43;
constexpr double EDGE_MARGIN = 10;
constexpr double VERSION_MARGIN = 25;

// Held by Runtime and not by a screen, so a second StartScreen finds the flag already lowered.
struct StartScreenHistory {
    bool isFirstTimeDisplayed = true;
};

bool isMobile() {
    return TamselConfig::instance().isMobile();
}

// The lock is tested first: a locked hardcore quest gets the disabled look, not the purple one.
const char* buttonTypeOf(const BoSaga& saga, bool unlocked) {
    if (!unlocked) {
        return SagaButton::TYPE_DISABLED;
    }
    return saga.isHardcore() ? SagaButton::TYPE_PURPLE : SagaButton::TYPE_GREEN;
}

}

StartScreen::StartScreen(const Ref<Object>& params) : ScreenCommon(params) {
    _packageIds = {isMobile() ? "start_menu_lite" : "start_menu", ResX::PACK_FONT_COMMONS()};
    introLayer = make<Sprite>();
    expose("sagaButtons", _sagaButtons);
    expose("menuSettingsGroup", _menuSettingsGroup);
}

void StartScreen::initScreen() {
    ScreenCommon::initScreen();
    setupClassicContainer();
    // The background also marks an earlier build: it is created together with the settings group,
    // so both exist or neither does.
    if (_background) {
        _background->removeAndDispose();
        _menuSettingsGroup->removeAndDispose();
    }
    _background = createImage(settingsContext().isMobileLayout() ? "loading_background" : "bg");
    // Index 0 keeps the background behind whatever the screen already holds.
    addChildAt(_background, 0);
    _menuSettingsGroup = addChild(make<MenuSettingsGroup>(this));
}

void StartScreen::directTransitionStart(const Callback<>& done) {
    // The exchange stands last so that a web run, or a call with the timer already set, does not
    // use up the first showing.
    if (_transitionTimer || !isMobile() ||
        !std::exchange(Runtime::get<StartScreenHistory>().isFirstTimeDisplayed, false)) {
        ScreenCommon::directTransitionStart(done);
        return;
    }
    // The splash fades out above the first start screen, which therefore needs no fade of its own.
    _transitionTimer = OneShotTimer::after(FIRST_SHOWING_MS, {this, [this, done] {
                                                                  setAlpha(1);
                                                                  classicContainer->setAlpha(1);
                                                                  done();
                                                              }});
}

void StartScreen::dispose() {
    // Stopped first, while the overlay and the touch listener it works on still belong to a living
    // screen.
    stopPulse();
    ScreenCommon::dispose();
}

Ref<SagaButton> StartScreen::addSaga(const Ref<BoSaga>& saga, bool unlocked, int sagaCount,
                                     const std::string& caption) {
    auto button = make<SagaButton>(caption.empty() ? saga->label() : caption,
                                   isMobile() ? 2 * BUTTON_WIDTH : BUTTON_WIDTH, buttonTypeOf(*saga, unlocked));
    // StartScreenMediator reads the tag back with any_cast as Ref<BoSaga>, so the stored type must
    // stay exactly that.
    button->tag = saga;
    button->setPosition((settingsContext().WIDTH - button->width()) / 2, _posY);
    _sagaButtons.push_back(addChild(button));

    // Shares the height left under MAIN_SAGA_Y between the buttons, so sagaCount must be at least
    // 1. With a screen height of 760 and buttons of 100, two buttons give 44.5, cut to 43, and the
    // second stands at 614; three give a negative gap, raised to 5, and the second stands at 576.
    const double gap = (settingsContext().HEIGHT - MAIN_SAGA_Y - sagaCount * button->height()) / sagaCount;
    _posY = static_cast<int>(_posY + button->height() + std::clamp(gap, SMALLEST_GAP, LARGEST_GAP));
    return button;
}

void StartScreen::updateVersion(const std::string& version) {
    removeVersion();
    _versionTf = make<TextField>(TextFormat{
        .font = TextRules::TMS_DEF_BOLD, .size = 12, .color = isMobile() ? 0x000000 : 0xFFFFFF, .bold = true});
    _versionTf->setSelectable(false);
    _versionTf->setAutoSize(AutoSize::Right);
    _versionTf->setText(version);

    // With a logo the text goes to its left, level with its middle; otherwise it goes near the
    // bottom right corner. The logo therefore has to be there before this call to count.
    const Point anchor = _tenvikLogo
                             ? Point{_tenvikLogo->x(), _tenvikLogo->y() + _tenvikLogo->height() / 2}
                             : Point{settingsContext().WIDTH - EDGE_MARGIN, settingsContext().HEIGHT - EDGE_MARGIN};
    _versionTf->setPosition(anchor.x - _versionTf->textWidth() - VERSION_MARGIN,
                            anchor.y - _versionTf->textHeight() / 2);
    // Only the first press swaps the version for the identifiers; updateVersion makes a new field
    // that listens again.
    _versionTf->once(MouseEvent::MOUSE_DOWN, this, &StartScreen::showIds);
    classicContainer->addChild(_versionTf);
}

void StartScreen::showIds() {
    _versionTf->setSelectable(true);
    _versionTf->setText(MobileIds::mobileId() + "/" + MobileIds::ids().private_id);
}

void StartScreen::removeVersion() {
    if (_versionTf) {
        std::exchange(_versionTf, nullptr)->removeAndDispose();
    }
}

void StartScreen::displayTenvikLogo() {
    if (isMobile() || _tenvikLogo) {
        return;
    }
    _tenvikLogo = addChild(createImage("logo"));
    _tenvikLogo->setPosition(settingsContext().WIDTH - EDGE_MARGIN - _tenvikLogo->width(),
                             settingsContext().HEIGHT - EDGE_MARGIN - _tenvikLogo->height());
    _tenvikLogo->setAlpha(0);
}

void StartScreen::reset() {
    flushCount = 0;
    // A screen on its way out has handed its packs over to the next screens: there is nothing left to build it from.
    if (!stage() || isEndTransition()) {
        return;
    }
    // The pulse's touch handler takes the first button of the list, so it must be off before the
    // list empties.
    stopPulse();
    for (const Ref<SagaButton>& button : std::exchange(_sagaButtons, {})) {
        button->removeAndDispose();
        ++flushCount;
    }
    _posY = MAIN_SAGA_Y;
    removeVersion();
    // Comes last because the mobile mediator answers by adding buttons, which needs the empty list
    // and the rewound _posY.
    dispatch(CLEAR);
}

}

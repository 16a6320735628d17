/*
 * Lays out the intro screen at fixed coordinates, in two stages. initScreen draws the shared part:
 * background, top bar, goals, Back and Play. The protected setup methods then add the titles and
 * either the stars, record and leaderboard or the treasure. Plain images and captions go directly
 * on the screen, while the Play button, the leaderboard and the parts of an owned treasure go into
 * classicContainer.
 */
#include "features/intro/BaseGridIntroScreen.h"

#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/social/ClassicLeaderBoard.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/DateHelpers.h"
#include "lumo/i18n/TextFieldManager.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "lumo/utils/Strings.h"
#include "platform/display/Image.h"
#include "platform/inject/Wiring.h"
#include "platform/locale/LetterCase.h"
#include "platform/text/TextField.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/widgets/PictoButton.h"
#include "ui/widgets/counters/MenuPpCounter.h"

namespace quarrow::inline features {
namespace {

constexpr double BAR_MIDDLE_WIDTH = 994;
// Both title boxes span x from 162 to 862, so they share the middle line x = 512.
constexpr Rect TITLE_BOX{162, 10, 700, 40};
constexpr Rect SUBTITLE_BOX{162, 48, 700, 30};
constexpr Point BACK_BUTTON{14, 8};
constexpr Point GEMS_COUNTER{850, 4};
constexpr Point HEROINE{150, 540};
constexpr Point BUBBLE{190, 240};
constexpr double BUBBLE_PADDING = 38;
constexpr double BUBBLE_LINE = 44;
constexpr Point PLAY_BUTTON{540, 660};

// Centres, from left to right; the middle star stands 40 higher than the others.
constexpr std::array<Point, 3> STARS{{{420, 290}, {540, 250}, {660, 290}}};
constexpr Point RECORD_ICON{460, 450};
constexpr Point RECORD_WORDING{575, 428};
constexpr Rect RECORD_TIME{500, 446, 150, 44};
constexpr Point LEADERBOARD{760, 120};
constexpr double LEADERBOARD_SCALE = 0.75;

constexpr Point TREASURE_TOP{540, 160};
constexpr Point TREASURE{540, 380};
// Unlike the points around it, this is not a centre: the picture's own origin is placed here.
constexpr Point TREASURE_PICTURE{440, 248};
constexpr Point TREASURE_TICK{660, 240};
constexpr double TREASURE_TILT_DEGREES = 3.3;
constexpr double SINGLE_LINE_DROP = 13;

Ref<Sprite> createCaption(std::string_view text, int size, const Rect& box) {
    return Text::autoSizeCreate(FontDefs::toFontName("bdcs_wlb"), size, box, text);
}

}

BaseGridIntroScreen::BaseGridIntroScreen(const Ref<Params>& params) : ScreenCommon(params) {
    // Besides the step's own package, the screen asks for the shared map and font packages.
    _packageIds = {params->packageId, ResX::PACK_MAP_COMMONS(), ResX::PACK_FONT_COMMONS()};
    expose("backButton", _backButton);
    expose("playButton", _playButton);
}

BaseGridIntroScreen::~BaseGridIntroScreen() = default;

// Answers to its own name and then asks the parent, so a check for a base kind also holds for this
// screen.
bool BaseGridIntroScreen::isKind(std::string_view kindName) const {
    return kindName == "BaseGridIntroScreen" || ScreenCommon::isKind(kindName);
}

void BaseGridIntroScreen::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_scope, "gameplaySessionController");
    // The counter reads its maximum from the injected game model, so it can be made only once the
    // injections are in.
    wiring.postConstruct(&BaseGridIntroScreen::createGemsCounter);
}

// The counter is made in any case, so that setPp can write to it without a check, but it is shown
// only outside the core tutorial and after its own tutorial is done.
void BaseGridIntroScreen::createGemsCounter() {
    _menuPpCounter = make<MenuPpCounter>(false, false, _gameModel->ppCache()->ppMaxGD());
    _menuPpCounter->setPosition(GEMS_COUNTER);
    if (!TutorialGate::instance().isInCoreTuto() && TutorialState::ppTutoDone()) {
        addChild(_menuPpCounter);
    }
}

void BaseGridIntroScreen::setPp(int gems) {
    _menuPpCounter->setValue(gems);
}

void BaseGridIntroScreen::initScreen() {
    ScreenCommon::initScreen();
    // Comes before the Play button, which is added to classicContainer.
    setupClassicContainer();
    addChild(createImage("step/background_start_ste"));
    addTopBar();
    addGoals();
    _backButton = addChild(make<PictoButton>("button_start_step_back", PictoOptions{.sound = "ButtonPressed"}));
    _backButton->setPosition(BACK_BUTTON);
    _playButton = classicContainer->addChild(make<ClassicMbButton>(Mb::S_LARGEST, Mb::T_GREEN, _("Play")));
    // PLAY_BUTTON gives the middle of the top edge: a button 200 wide starts at x = 540 - 100 =
    // 440.
    _playButton->setPosition(PLAY_BUTTON.x - _playButton->width() / 2, PLAY_BUTTON.y);
}

void BaseGridIntroScreen::dispose() {
    // Null unless setupStarAssets was asked to show it. Its buttons are unregistered before the
    // base class disposes the screen.
    if (_leaderboard) {
        _leaderboard->unregisterButtons();
    }
    ScreenCommon::dispose();
}

void BaseGridIntroScreen::addTopBar() {
    if (!settingsContext().isMobileLayout()) {
        addChild(createImage("step/frame_top_bar_start_step"));
        return;
    }
    // The mobile bar is made of three pieces laid end to end. With a left piece 100 wide, the
    // middle covers 100 to 1094 and the right piece starts at 1094.
    const double left = addChild(createImage("step/frame_top_bar_l"))->width();
    addChild(toGpuImage("step/frame_top_bar_m", Point{left, 0}))->setWidth(BAR_MIDDLE_WIDTH);
    addChild(toGpuImage("step/frame_top_bar_r", Point{left + BAR_MIDDLE_WIDTH, 0}));
}

void BaseGridIntroScreen::addGoals() {
    addCentered("step/icon_start_step_mission", HEROINE);
    const Ref<Image> bubble = addCentered("step/frame_start_step_missions", BUBBLE);
    // The text keeps 38 free on each side, so a bubble 300 wide leaves 224. The first line starts
    // 19 below the bubble's top and the second 44 below the first.
    Rect line{bubble->x() + BUBBLE_PADDING, bubble->y() + BUBBLE_PADDING / 2, bubble->width() - 2 * BUBBLE_PADDING,
              BUBBLE_LINE};
    addChild(createCaption(_("Your Goals"), 20, line));
    line.y += BUBBLE_LINE;
    addChild(Text::autoSizeCreate(FontDefs::toFontName("tms_20_b_brown"), 20, line, _("Complete the Level!")));
}

Ref<Image> BaseGridIntroScreen::addCentered(std::string_view texture, Point center) {
    Ref<Image> image = addChild(createImage(texture));
    // Images are positioned by their top left corner, so half the size is taken off: 100 by 60
    // around (540, 250) goes to (490, 220).
    image->setPosition(center.x - image->width() / 2, center.y - image->height() / 2);
    return image;
}

void BaseGridIntroScreen::setupUI(std::string_view title, std::string_view subtitle) {
    // Titles are shown in lower case without a final dot, and a little smaller in the mobile
    // layout.
    addChild(createCaption(toLowerCase(Algo::removeEndOfStringDot(title)), settingsContext().isMobileLayout() ? 25 : 30,
                           TITLE_BOX));
    addChild(createCaption(toLowerCase(Algo::removeEndOfStringDot(subtitle)), 20, SUBTITLE_BOX));
}

void BaseGridIntroScreen::setupStarAssets(int ownScore, int starsWon, bool showLeaderboard) {
    for (int index = 0; const Point center : STARS) {
        // The index is compared before it goes up: with two stars won, 0 and 1 are full and 2 is
        // empty. A count above three just fills them all.
        addCentered(index++ < starsWon ? "step/icon_start_stars_full" : "step/icon_start_stars_empty", center);
    }
    // A negative score such as NO_SCORE leaves out the whole record, while 0 counts as a score and
    // is shown.
    if (ownScore >= 0) {
        addCentered("step/icon_record", RECORD_ICON);
        const auto wording =
            addChild(make<Image>(ResX::instance().getTexture("step/icon_wording_record", {.localized = true})));
        // Placed by its centre, because the localized texture may differ in width from one
        // language to another.
        wording->centerPivot();
        wording->setPosition(RECORD_WORDING);
        // The score comes in tenths, so dividing by 10 gives seconds: 453 stands for 45.3 s.
        const DateHelpers::Format format{
            .divideBy = 10, .minUnitDisplay = DateHelpers::MIN_UNIT_DISPLAY, .noWhiteSpace = true};
        addChild(createCaption(DateHelpers::timestampToString(ownScore, format), 28, RECORD_TIME));
    }
    if (showLeaderboard) {
        _leaderboard = classicContainer->addChild(make<ClassicLeaderBoard>(true, false));
        _leaderboard->setPosition(LEADERBOARD);
        _leaderboard->setScale(LEADERBOARD_SCALE);
        // Sent once the leaderboard is in the container and in place, with the leaderboard itself
        // as the payload.
        _dispatcher->bubble(GameEvent::LEADERBOARD_TRIGGER_RANKIN_ANIM, _leaderboard);
    }
}

void BaseGridIntroScreen::setupTreasureAssets(bool isOwned, const Ref<DisplayObject>& picture,
                                              const std::string& label) {
    addCentered("step/icon_start_treasure_step_top", TREASURE_TOP);
    addCentered(isOwned ? "step/icon_t_step_frame_won" : "step/icon_t_step_frame_normal", TREASURE);
    // For a treasure not yet won, only the top icon and the plain frame appear; picture and label
    // are not touched.
    if (isOwned) {
        addCentered("step/icon_start_t_step_mark", TREASURE_TICK);
        classicContainer->addChild(picture)->setPosition(TREASURE_PICTURE);
        picture->setRotation(Angle::fromDegrees(TREASURE_TILT_DEGREES));
        addTreasureLabel(label);
    }
}

void BaseGridIntroScreen::addTreasureLabel(const std::string& label) {
    const Ref<Clip> frame = classicContainer->addChild(Classes::getClip("FrameTreasureWon"));
    frame->setPosition(TREASURE);
    const auto field = frame->child<TextField>("_label");
    field->setSelectable(false);
    // The order matters: the text is set, then fitted, and only then are its lines counted, as
    // fitting may change how it wraps.
    field->setText(label);
    TextFieldManager::instance().fitText(field);
    // A label of one line is moved down by 13, so that it does not stick to the top of a field
    // with room for more.
    if (field->numLines() == 1) {
        field->moveBy(0, SINGLE_LINE_DROP);
    }
}

}

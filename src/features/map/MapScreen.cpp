/*
 * Builds the map from its model and then animates the player's arrival on it. initScreen lays out
 * the frame and the empty layers, createCounters adds hidden counters, and initModel fills the
 * layers with pins, tiles, stars and paths in one pass over the steps. initCursor and the update
 * methods come later and rely on the pins and the treasure count from that pass. The scope's
 * new-progress and new-high-score flags decide what is animated, and they are cleared here once
 * used, so the order of these calls matters.
 */
#include "features/map/MapScreen.h"

#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/progress/IRProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/map/CurveHelper.h"
#include "features/map/MapTileView.h"
#include "features/map/counters/BarCounterLayout.h"
#include "features/map/counters/GlobalStarCounter.h"
#include "features/map/counters/StarCounter.h"
#include "features/map/counters/TreasureCounter.h"
#include "features/map/pins/GpuPinGroup.h"
#include "features/map/pins/PinAssetBuilder.h"
#include "features/play/GameController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/utils/Strings.h"
#include "platform/core/Numbers.h"
#include "platform/inject/Wiring.h"
#include "platform/locale/LetterCase.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/helpers/FadeSequenceHelper.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/screens/ScreenLock.h"

namespace quarrow::inline features {
namespace {

using Step = MapPositions::Step;

constexpr Point LEGENDARY_ICON{927, 618};
constexpr double TABLET_COUNTER_MARGIN = 65;
constexpr double COUNTER_FADE_SECONDS = 0.1;
constexpr double PITCH_DELAY_SECONDS = 0.1;
constexpr double PORTRAIT_SIDE = 50;
// The value of currentScore that keeps addStars from animating.
constexpr int NO_RECORD = -1;
// An index from 0, so this is the second pin.
constexpr int TUTORIAL_PIN = 1;

constexpr double TITLE_X = 122;
// Taken off the screen width to size the title box. A width of 1000 gives a box of 814 that starts
// at 122 and leaves 64 free on the right.
constexpr double TITLE_MARGINS = 186;
constexpr double TITLE_HEIGHT = 30;
constexpr double WEB_FOOTER_X = 139;
// Measured on the screen, not inside the map container; updateMapTitle subtracts the container's y
// from it.
constexpr double WEB_FOOTER_Y = 808;

struct TitleStyle {
    double y;
    int size;
    int subtitleSize;
};
constexpr TitleStyle TABLET_TITLE{.y = 61, .size = 18, .subtitleSize = 12};
constexpr TitleStyle WEB_TITLE{.y = 72, .size = 20, .subtitleSize = 18};

Ref<Sprite> createTitle(std::string_view text, int size, const Rect& box) {
    return Text::autoSizeCreate("bdcs_black", size, box, Algo::removeEndOfStringDot(toLowerCase(text)));
}

void fadeInCounter(const Ref<Sprite>& counter) {
    tween(counter).to(prop::alpha, 1).over(COUNTER_FADE_SECONDS);
}

}

MapScreen::MapScreen(const Ref<Params>& params) : ScreenCommon(params), _params(params) {
    _packageIds = {params->packageId, ResX::PACK_MAP_COMMONS(), ResX::PACK_FONT_COMMONS()};
    expose("pins", _pins);
}

MapScreen::~MapScreen() = default;

void MapScreen::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameController, "gameController");
    wiring.inject(_progressController, "progressController");
    wiring.inject(_scope, "gameplaySessionController");
    // createCounters reads the injected progress controller, so it has to wait for injection. It
    // also uses _mapContainer, _tileLayer and _counterLayout, which initScreen must have made by
    // then.
    wiring.postConstruct(&MapScreen::createCounters);
}

void MapScreen::initScreen() {
    ScreenCommon::initScreen();
    setupClassicContainer();
    _mapContainer = addChild(make<Sprite>());

    const Ref<Image> centerBar = _mapContainer->addChild(createImage("frame_center_bar_current_map"));
    const Ref<Image> bottomBar = _mapContainer->addChild(createImage("frame_bottom_bar_current_map"));
    const Ref<Image> background = _mapContainer->addChild(createImage("background_map"));
    // The three images are stacked by their heights: a center bar of 60 and a background of 700
    // put the background at 60 and the bottom bar at 760.
    background->setY(toInt32(centerBar->height()));
    bottomBar->setY(toInt32(background->y() + background->height()));

    _legendaryIcon = _mapContainer->addChild(toGpuImage("icon_hard", LEGENDARY_ICON));
    _pathLayer = _mapContainer->addChild(make<Sprite>());
    _tileLayer = _mapContainer->addChild(make<Sprite>());

    // On the mobile layout the counters' anchor moves 65 to the left, so a bar 800 wide anchors
    // them at 735 instead of 800.
    const double margin = settingsContext().isMobileLayout() ? TABLET_COUNTER_MARGIN : 0;
    _counterLayout = make<BarCounterLayout>(Point{centerBar->width() - margin, 0}, classicContainer);
}

void MapScreen::createCounters() {
    // Without this setting the global counter stays null, which the loop below and
    // updateGlobalStars both check for.
    if (settingsContext().F_FLAT_EPISODE) {
        _globalStarCounter =
            make<GlobalStarCounter>(!_progressController->igameModel()->isCurrentSagaHardcore(), classicContainer);
    }
    _starCounter = make<StarCounter>(classicContainer);
    _treasureCounter = make<TreasureCounter>(classicContainer);
    for (const auto& counter : std::vector<Ref<BaseBarCounter>>{_treasureCounter, _starCounter, _globalStarCounter}) {
        if (counter) {
            // Counters stay invisible until their first update fades them in.
            counter->setAlpha(0);
            // Each counter goes in directly after the tile layer and pushes the earlier ones up,
            // so the treasure counter, inserted first, ends up last in child order.
            _mapContainer->addChildAt(counter, _mapContainer->childIndex(_tileLayer) + 1);
            _counterLayout->addBar(counter);
        }
    }
}

void MapScreen::dispose() {
    for (const Ref<IPinGroup>& pin : _pins) {
        pin->dispose();
    }
    // The resources are shared by the pins, so they are flushed after the last pin is disposed,
    // and left alone if this screen never built one.
    if (!_pins.empty()) {
        GpuPinGroup::resources()->flush();
    }
    disposeAndReset(_counterLayout);
    ScreenCommon::dispose();
}

void MapScreen::initModel(const Ref<SessionModel>& sessionModel) {
    _sessionModel = sessionModel;
    _counterLayout->init(sessionModel);
    const Ref<BoMap> map = sessionModel->currentMap();
    // This must happen before the first addPin, which tells a legendary map by whether the icon
    // still has a parent.
    if (!StaticData::instance().sagas().getSagaFromId(map->sagaId())->isHardcore()) {
        _legendaryIcon->removeFromParent();
    }

    const MapPositions& layout = map->positions();
    // Pin numbers run on across maps and start at 1: if the first step here has global index 40,
    // the pins read 41, 42 and so on.
    const int firstNumber = _progressController->map().globalStepIndex(map) + 1;
    for (int index = 0; const Step& step : layout.steps()) {
        addPin(step, index, firstNumber + index);
        if (step.type == Step::TYPE_TREASURE) {
            // The count goes up for a treasure step even when it has no tile, because it is both
            // the index of the next tile and the total shown by updateTreasuresCounter.
            if (const auto tile = layout.getTile(_treasureCount++)) {
                addTile(*tile, index);
            }
        }
        addStars(step, index);
        // Paths are drawn up to and including the reached step, and none for the first. At level 5
        // that covers steps 1 to 5.
        if (const auto path = layout.getPathFromStep(step); path && index > 0 && index <= _scope->level()) {
            drawPath(*path);
        }
        ++index;
    }
    // Cleared after the loop because addStars reads it through hasImproved to choose the
    // animation.
    _scope->resetNewHighScoreFlag();
    // While a tile is unlocking, the pitch waits; checkMapFinished makes it when the tile is done.
    if (!hasAnimLock()) {
        pitchLegendary();
    }
}

void MapScreen::addPin(const Step& step, int index, int number) {
    // A step of type "random" is shown as a star step.
    const std::string_view ownType = step.type == "random" ? Step::TYPE_STAR : std::string_view(step.type);
    const bool isLegendary = static_cast<bool>(_legendaryIcon->parent());
    // The pin is built on the screen, not in the container, so the container's position is added
    // here. Moving the container afterwards would leave the pins behind.
    _pins.push_back(make<GpuPinGroup>(this, step.point() + _mapContainer->position(), isLegendary));
    // The reached step itself is open: at level 3, pins 0 to 3 get their own type and pin 4
    // onwards are disabled.
    _pins.back()->buildPin(index > _scope->level() ? Step::TYPE_DISABLED : ownType, index, number);
}

void MapScreen::addTile(const MapTile& tile, int index) {
    const auto view = _tileLayer->addChild(make<MapTileView>(tile));
    // True for the step just won: at level 8 that is index 7. Its tile plays the unlocking under a
    // screen lock, which checkMapFinished releases; the other tiles are simply set enabled if
    // their step is passed.
    if (_scope->isNewProgress() && index + 1 == _scope->level()) {
        _animLock = getLock();
        view->unlock({this, &MapScreen::checkMapFinished});
    } else {
        view->setEnabled(index < _scope->level());
    }
}

// Works on the pin added last, so it must follow addPin for the same step. Steps whose record is
// not a BoRandomStep get no stars, and unreached steps get them only if they are star steps. The
// animation is kept for the step just played, and only if it brought progress or a high score.
void MapScreen::addStars(const Step& step, int index) {
    const bool isReached = index <= _scope->level();
    const auto record = StaticData::instance().steps().getStepById(step.stepId).as<BoRandomStep>();
    if (!record || (!isReached && step.type != Step::TYPE_STAR)) {
        return;
    }
    const bool animate =
        isReached && _scope->currentScore() != NO_RECORD && _scope->localScopeIdx() == index && hasImproved();
    _pins.back()->buildStars(_progressController->mapStarProgress().getElemCount(record->mapId(), index), animate);
}

void MapScreen::drawPath(const MapPositions::Path& path) {
    const Ref<Texture> dot = ResX::instance().getTexture("various_path-unlocked");
    // Carried from curve to curve, empty for the first, so each one can continue from where the
    // previous one ended.
    std::optional<Point> last;
    for (const BezierCurve& curve : path.curves) {
        last = CurveHelper::gpuDisplayCurve(curve, dot, *_pathLayer, nullptr, last);
    }
}

// Runs when the tile's unlocking ends. The lock is released before the event goes out, so a
// listener that asks hasAnimLock gets false. If the map is now complete, the legendary pitch
// follows 0.1 seconds after NEW_MAP_FINISHED instead of at once.
void MapScreen::checkMapFinished() {
    if (_animLock) {
        std::exchange(_animLock, nullptr)->release();
    }
    dispatch(ANIM_UNLOCKED);
    if (_sessionModel->progress() && _progressController->map().isComplete(_sessionModel->currentMap())) {
        _dispatcher->dispatch(GameEvent::NEW_MAP_FINISHED);
        AnimationClock::main().delayedCall(PITCH_DELAY_SECONDS, {this, &MapScreen::pitchLegendary});
    } else {
        pitchLegendary();
    }
}

void MapScreen::pitchLegendary() {
    // The exchange empties the field, so a pitch is made once however often this is called. Type 0
    // is a real pitch; negative values mean none.
    if (const int type = std::exchange(pitchLegendaryType, TutorialGate::NO_PITCH); type >= 0) {
        _gameController->pitchLegendary(type);
    }
}

// Needs the pins from initModel. After new progress to level 5, the marker is put on pin 4, that
// pin plays its unlocking, and its COMPLETE event moves the marker to pin 5. Otherwise it goes
// straight to the current step.
void MapScreen::initCursor() {
    if (_scope->isNewProgress()) {
        const int level = _scope->level();
        placeCursor(level - 1);
        const Ref<IPinGroup>& won = _pins.at(static_cast<std::size_t>(level - 1));
        // Registered before doUnlock so that the event cannot be missed, even if it fires at once.
        won->once(IPinGroup::COMPLETE, this, [this, level] { moveCursor(level); });
        won->doUnlock();
    } else {
        placeCursor(_scope->localScopeIdx());
    }
    _scope->resetNewProgressFlag();
}

void MapScreen::placeCursor(int level) {
    // A finished map has a level one past its last pin: with 40 pins, level 40 becomes 39. With no
    // pins, 0 becomes -1 and the check below returns.
    if (level == std::ssize(_pins)) {
        --level;
    }
    if (level < 0 || level >= std::ssize(_pins)) {
        return;
    }
    const auto portrait = make<LoaderDisplayObject>(PORTRAIT_SIDE, PORTRAIT_SIDE);
    portrait->setContent(PinAssetBuilder::createPortraitPlaceholder());
    const Ref<IPinGroup>& pin = _pins.at(static_cast<std::size_t>(level));
    pin->setCurrent();
    pin->setPlayerAvatar(portrait);
    _previousCursorLevel = level;
}

void MapScreen::moveCursor(int level) {
    // After the last step there is no next pin, so the marker stays where placeCursor put it.
    if (level >= std::ssize(_pins)) {
        return;
    }
    const Ref<IPinGroup>& next = _pins.at(static_cast<std::size_t>(level));
    // The old pin gives up the marker when the new one reports CHANGE, not before. It is looked up
    // now, while _previousCursorLevel still names it; placeCursor must have set that field, since
    // at() throws on -1.
    next->once(IPinGroup::CHANGE, _pins.at(static_cast<std::size_t>(_previousCursorLevel)), &IPinGroup::unSetCurrent);
    next->setCurrent();
    _previousCursorLevel = level;
}

Ref<IPinGroup> MapScreen::currentPin() const {
    if (_pins.empty()) {
        return nullptr;
    }
    const bool isInvited = TutorialGate::instance().isTutorialMap() && _scope->isMapContext() &&
                           _scope->level() < TutorialGate::endOfTutoInviteStep;
    const int index = isInvited ? TUTORIAL_PIN : _scope->localScopeIdx();
    // Clamped to the last pin, so a map with a single pin returns pin 0 even when the tutorial
    // asks for pin 1.
    return _pins.at(std::min(_pins.size() - 1, static_cast<std::size_t>(index)));
}

bool MapScreen::hasImproved() const {
    return _scope->isNewProgress() || _scope->isNewHighScore();
}

void MapScreen::updateStars(int won, int total) {
    fadeInCounter(_starCounter);
    _starCounter->update(won, total, hasImproved());
    // Stored after the update, so that during it the old value is still the count from the time
    // before.
    StarCounter::STAR_COUNTER_OLD_VALUE() = won;
}

void MapScreen::updateTreasuresCounter(int found) {
    fadeInCounter(_treasureCounter);
    // The total comes from the pass in initModel, which therefore has to run first.
    _treasureCounter->update(found, _treasureCount, hasImproved());
    TreasureCounter::TREASURE_COUNTER_OLD_VALUE() = found;
}

void MapScreen::updateGlobalStars(int count) {
    if (_globalStarCounter) {
        fadeInCounter(_globalStarCounter);
        _globalStarCounter->update(count, 0);
    }
}

void MapScreen::updateMapTitle(std::string_view title, std::string_view questSeason) {
    _mapContainer->removeChild(_title);
    _mapContainer->removeChild(_questSeasonTitle);

    const SettingsContext& settings = settingsContext();
    const TitleStyle& style = settings.isMobileLayout() ? TABLET_TITLE : WEB_TITLE;
    Rect box{TITLE_X, style.y, settings.WIDTH - TITLE_MARGINS, TITLE_HEIGHT};
    _title = _mapContainer->addChild(createTitle(title, style.size, box));
    if (settings.isMobileLayout()) {
        // On the mobile layout the second line sits right under the title as measured: a title at
        // 61 that is 22 high puts it at 83.
        box.y = _title->y() + _title->height();
    } else {
        // On the web it is a footer at a fixed screen height. With the container at y 20, the box
        // gets y 788 inside it, and equal margins of 139 on both sides.
        box = {WEB_FOOTER_X, WEB_FOOTER_Y - _mapContainer->y(), settings.WIDTH - 2 * WEB_FOOTER_X, TITLE_HEIGHT};
    }
    _questSeasonTitle = _mapContainer->addChild(createTitle(questSeason, style.subtitleSize, box));
}

void MapScreen::playIntroAnims() {
    for (const Ref<IPinGroup>& pin : _pins) {
        pin->playIntroAnim();
    }
}

}

/*
 * Drives the gallery screen from the player's progress. When a screen is added, openCollection
 * picks the unlocked maps of a quest and season and sizes the slot selector to them. Each change
 * of slot, and the end of the intro, leads to onUpdateTreasures, which turns the selected index
 * into a MapSlot or into the extra slot after the last map. Changing quest or season rebuilds the
 * collection and refreshes the page. _collection and the selector must therefore stay in step,
 * since a slot's index is also the map's index.
 */
#include "features/gallery/GalleryMediator.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "features/gallery/GalleryScreen.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicSeasonSelector.h"
#include "features/progression/SeasonSelectorFormater.h"
#include "features/settings/MenuSettingsMediatorHelper.h"
#include "lumo/context/TamselConfig.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Wiring.h"
#include "platform/input/KeyEvents.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/widgets/ButtonEvent.h"
#include "ui/widgets/PictoButton.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline features {
namespace {

constexpr int FIRST_SEASON = 1;

struct TreasureSpot {
    // Place of the step within the map, which the subtitle lookup needs.
    int index;
    Ref<BoTreasureStep> step;
};

std::vector<TreasureSpot> treasureSpotsOf(const BoMap& map) {
    std::vector<TreasureSpot> spots;
    for (int index = 0; index < std::ssize(map.positions().steps()); ++index) {
        if (const auto step = MapState::stepAt(map, index).as<BoTreasureStep>()) {
            spots.push_back({index, step});
        }
    }
    return spots;
}

std::string thumbPathOf(const BoMap& map, bool locked) {
    const TamselConfig& config = TamselConfig::instance();
    // The file name ends in what follows the last underscore of the pack: "pack_main_12" gives
    // "12". Without an underscore, rfind returns npos, adding 1 wraps it to 0, and the whole pack
    // name is used.
    return fmt::format("{}map_thumb/icon_map_thumb_{}_{}{}", config.imagesURL(), locked ? "locked" : "unlocked",
                       map.pack().substr(map.pack().rfind('_') + 1), config.imagesExtension());
}

}

void GalleryMediator::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameController, "gameController");
    wiring.inject(_progressController, "progressController");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.onViewAdded(&GalleryMediator::viewAdded);
    wiring.onViewRemoved(&GalleryMediator::viewRemoved);
}

void GalleryMediator::viewAdded(const Ref<GalleryScreen>& screen) {
    _screen = screen;
    screen->updateSagaTitle(_sessionModel->getSagaSeasonLabel());
    // Made for the first screen and used again for later ones; viewRemoved clears it in between.
    if (!_settings) {
        _settings = make<MenuSettingsMediatorHelper>();
    }
    _settings->registerMenuSettings(screen->menuSettingsGroup, _dispatcher);

    const Ref<BoMap>& current = _sessionModel->currentMap();
    // The current map's saga opens at that map's season and the other saga at the first one.
    // Without a current map both open at the first.
    const auto seasonOf = [&](int sagaId) {
        return current && current->sagaId() == sagaId ? current->seasonId() : FIRST_SEASON;
    };
    screen->seasonMain = seasonOf(BoSaga::MAIN_SAGA_ID);
    screen->seasonHard = seasonOf(BoSaga::HARD_SAGA_ID);
    // The two seasons must be set before this, because openCollection reads them from the screen.
    // The page itself stays unfilled until the intro reports COMPLETE.
    openCollection(_sessionModel->isHardQuest());

    bindControls();
    screen->playIntro();
}

void GalleryMediator::viewRemoved(const Ref<GalleryScreen>& screen) {
    _settings->clear();
    // If a newer screen has already been added, the collection, the listeners and shownInGallery
    // belong to it and must stay.
    if (screen == _screen) {
        _screen.reset();
        _collection.clear();
        _eventMap.clear();
        _sessionModel->shownInGallery.reset();
    }
}

void GalleryMediator::bindControls() {
    // The button stands on the slot that advertises the next season, so from season 1 it opens
    // season 2. The season is read at the click, not when the button is bound.
    const Callback<> visit{this, [this] { selectSeason(_screen->shownSeason() + 1); }};
    ClassicButtonHelper& buttons = *_screen->buttonHelper();
    buttons.registerButton(_screen->mapButton, {this, [this] { _gameController->goToCurrentMap(); }});
    buttons.registerButton(_screen->page->visitDisabledButton);
    buttons.registerButton(_screen->page->visitButtonMain, visit);
    buttons.registerButton(_screen->page->visitButtonHard, visit);

    for (const bool toHard : {true, false}) {
        const GalleryScreen::QuestSwitch& questSwitch = toHard ? _screen->switchToH : _screen->switchToN;
        // Both groups are shown or hidden alike here; which of the two is on the page is settled
        // by the screen's refreshLayout.
        questSwitch.group->setVisible(_progressController->season().hardcoreUnlocked());
        _eventMap.on(questSwitch.button, ButtonEvent::TRIGGERED, this, [this, toHard] { switchQuest(toHard); });
    }
    _eventMap.on(_screen->seasonButtonMain, ButtonEvent::TRIGGERED, this, &GalleryMediator::openSeasonChooser);
    _eventMap.on(_screen->seasonButtonHard, ButtonEvent::TRIGGERED, this, &GalleryMediator::openSeasonChooser);
    _eventMap.on(_screen, MultiButtonSelector::SLOT_CHANGE, this, &GalleryMediator::onUpdateTreasures);
    // Fills the page for the first time, as finishIntro sends this once the layout stands.
    _eventMap.on(_screen, CommonEvent::COMPLETE, this, &GalleryMediator::onUpdateTreasures);
    // The stage is shared and the handler uses _screen, so this listener has to go when the screen
    // does. Clearing _eventMap in viewRemoved sees to that.
    _eventMap.on(&GpuStage::instance(), KeyEvent::KEY_UP, this, &GalleryMediator::onKeyUp);
}

void GalleryMediator::onKeyUp(const KeyData& key) {
    if (key.key == Key::Left) {
        _screen->slots->onLeft();
    } else if (key.key == Key::Right) {
        _screen->slots->onRight();
    }
}

void GalleryMediator::openCollection(bool hard) {
    const int sagaId = hard ? BoSaga::HARD_SAGA_ID : BoSaga::MAIN_SAGA_ID;
    const int seasonId = hard ? _screen->seasonHard : _screen->seasonMain;
    _collection = StaticData::instance().maps().getMapsBy(sagaId, seasonId);
    std::erase_if(_collection,
                  [this](const Ref<BoMap>& map) { return !_progressController->map().isAvailableOrUnlocked(map); });
    _sessionModel->shownInGallery = {sagaId, seasonId};

    const auto season = SeasonState::seasonIdToSeason(seasonId);
    // One slot is added after the maps when no map is available or when this is the first season.
    // Twelve maps of season 1 give 13 slots, with index 12 as the extra one; twelve maps of season
    // 2 give 12.
    const bool hasExtraSlot = _collection.empty() || season->order() <= FIRST_SEASON;
    const auto current =
        std::ranges::find(_collection, _sessionModel->currentMapId(), [](const auto& map) { return map->id(); });
    // A current map outside this collection is passed as -1.
    _screen->init(static_cast<int>(_collection.size()) + (hasExtraSlot ? 1 : 0),
                  current == _collection.end() ? -1 : static_cast<int>(current - _collection.begin()));
    // Has to follow init, since it may lay the screen out again and must then find the new
    // selector.
    _screen->setHardMode(hard);
}

void GalleryMediator::switchQuest(bool hard) {
    openCollection(hard);
    // A rebuilt selector does not fill the page by itself here, so it is refreshed explicitly.
    onUpdateTreasures();
}

void GalleryMediator::openSeasonChooser() {
    const auto chooser = make<ClassicSeasonSelector>(
        make<SeasonSelectorGalleryFormater>(SeasonState::sagaIdToSaga(shownSagaId()), _sessionModel));
    _eventMap.on(chooser, ClassicSeasonSelector::SEASON_SELECT, this,
                 [this](const Ref<BoSeason>& season) { selectSeason(season->id()); });
    chooser->display();
}

void GalleryMediator::selectSeason(int seasonId) {
    // Stored first, because openCollection takes the season from the screen and not from an
    // argument.
    _screen->shownSeason() = seasonId;
    switchQuest(_screen->isHardMode());
}

int GalleryMediator::shownSagaId() const {
    return _screen->isHardMode() ? BoSaga::HARD_SAGA_ID : BoSaga::MAIN_SAGA_ID;
}

void GalleryMediator::onUpdateTreasures() {
    const std::size_t index = _screen->slots->curSlotIndex();
    // An index past the last map means the extra slot, which has no map and so gets an empty saga
    // title.
    const bool isMap = index < _collection.size();
    _screen->updateTreasures(isMap ? mapSlot(index) : extraSlot());
    _screen->updateSagaTitle(isMap ? _sessionModel->getSagaSeasonLabel(_collection[index]) : "");
}

MapSlot GalleryMediator::mapSlot(std::size_t index) const {
    const BoMap& map = *_collection[index];
    IRGameplayElementAccumulator& found = _progressController->mapTreasureProgress();
    MapSlot slot{.mapLabel = map.label(), .thumbPath = thumbPathOf(map, isLocked(index)), .locked = isLocked(index)};

    for (const auto& [stepIndex, step] : treasureSpotsOf(map)) {
        // The progress holds a count per map, not which treasures were found, so the first ones
        // along the path are taken as found. With five spots and a count of 3, spots 0 to 2 are
        // listed.
        if (std::ssize(slot.treasures) < found.getGlobalCount(map.id())) {
            slot.treasures.push_back(
                {step->itemInfo(), step->label(), _sessionModel->getSubtitleOfMap(map.id(), stepIndex)});
        }
    }
    // The counter covers the whole collection, not just the selected map. Two maps of five spots
    // with counts 5 and 3 give 8 of 10.
    for (const Ref<BoMap>& other : _collection) {
        slot.owned += found.getGlobalCount(other->id());
        slot.total += static_cast<int>(treasureSpotsOf(*other).size());
    }
    return slot;
}

GallerySlot GalleryMediator::extraSlot() const {
    using enum NextSeasonSlot::State;
    // The test for an empty collection must come first, as back() needs an element. The next
    // season is offered only once the season's last map is in the collection; before that the slot
    // says that more is coming.
    if (_collection.empty() || !StaticData::instance().maps().isLastSeasonMap(_collection.back())) {
        return ComingSoonSlot{};
    }
    const auto next = SeasonState::nextSeason(SeasonState::seasonIdToSeason(_collection.back()->seasonId()));
    if (!next) {
        return NextSeasonSlot{ComingSoon};
    }
    const bool locked = _progressController->season().isSeasonLocked(SeasonState::sagaIdToSaga(shownSagaId()), next);
    return NextSeasonSlot{locked ? Locked : Available};
}

bool GalleryMediator::isLocked(std::size_t index) const {
    const MapState& maps = _progressController->map();
    // A map is locked while the one before it is incomplete: index 2 depends on index 1. The first
    // map has no predecessor, hence the guard, but like the others it is locked while it can be
    // unlocked early.
    return (index > 0 && !maps.isComplete(_collection[index - 1])) || maps.isEarlyUnlockable(_collection[index]);
}

}

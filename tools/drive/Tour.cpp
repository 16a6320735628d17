#include "drive/Tour.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyController.h"
#include "domain/store/BuyableProduct.h"
#include "domain/store/IBuyableModule.h"
#include "domain/tutorial/TutorialGate.h"
#include "domain/tutorial/TutorialState.h"
#include "drive/GridLook.h"
#include "drive/Look.h"
#include "drive/Player.h"
#include "drive/PlayerScene.h"
#include "drive/StepJump.h"
#include "features/ads/ClassicNoAdsOfferMessageBox.h"
#include "features/map/MapScreen.h"
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/PeriodicOfferHelper.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/play/GameController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/device/PlaceholderAds.h"
#include "platform/inject/Context.h"
#include "platform/locale/LetterCase.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"

#include <fmt/format.h>

namespace quarrow::inline drive {
namespace {

/// The whole tutorial map, the first map of the main quest, and into the next, short of the gems' lesson.
constexpr int FULL_STEPS = 16;
constexpr int BRIEF_STEPS = 2;
/// The gems' lesson comes within that many steps after the tour's first ones.
constexpr int GEMS_LESSON_STEPS = 10;
constexpr double SETTLE_MS = 2000;
constexpr double TAP_MS = 250;
constexpr double FADE_IN_MS = 700;
/// A bitmap text that has to shrink further than this to fit is as good as cut.
constexpr double LEAST_SCALE = 0.6;
constexpr double POPUP_WAIT_MS = 10'000;
constexpr int MOST_BACKS = 6;
constexpr int ADS_SEEN = 3;
constexpr int BACKS_BEFORE_ANSWERING = 2;
constexpr std::size_t MOST_MENU_BUTTONS = 24;

/// What the map's buttons open that leads further: the caption to tap there, and whether a popup comes of it.
struct Further {
    std::string_view caption;
    bool popup;
};

const std::map<std::string, Further, std::less<>> DEEPER{
    {"button_settings_panel", {"language", false}},
    {"button_currency_current_map", {"Buy", true}},
};

template <class T>
Ref<T> bean(std::string_view id) {
    return Runtime::find<Context>()->bean<T>(id);
}

bool playing() {
    return bean<GameController>("gameController")->isPlaying();
}

bool settingsPanelOpen() {
    const Ref<ISettingsView> panel = settingsView();
    return panel && panel->isExpended();
}

bool onTheQuietMap() {
    const Ref<ScreenController> screens = ScreenController::current();
    return screens && !screens->isInTransition() && screens->getScreenOfType<MapScreen>() &&
           MessageBoxManager::instance().messageBoxCount() == 0 && !screens->hasLockedScreen() &&
           !settingsPanelOpen() && !PlaceholderAds::instance().showing();
}

/// The names of the map's buttons, but for its pins.
std::vector<std::string> mapButtons() {
    std::vector<std::string> names;
    for (const Look::Element& button : Look::take().buttons) {
        if (button.name.starts_with("button_") && std::ranges::find(names, button.name) == names.end()) {
            names.push_back(button.name);
        }
    }
    names.resize(std::min(names.size(), MOST_MENU_BUTTONS));
    return names;
}

/// The button whose caption reads so in the current language, whatever its case.
std::optional<Look::Element> buttonReading(std::string_view caption) {
    const std::string wanted = toUpperCase(_(caption));
    for (const Look::Element& button : Look::take().buttons) {
        if (toUpperCase(button.text) == wanted) {
            return button;
        }
    }
    return std::nullopt;
}

/// The screens and popups, for a fault.
std::string shown() {
    const Look look = Look::take();
    return fmt::format("on {} with {}", fmt::join(look.screens, " "), fmt::join(look.popups, " "));
}

/// The popup on top, once it is not the one that asks the player to wait for the store.
void awaitPopup(Driver& driver) {
    driver.advanceUntil(
        [] {
            const Look look = Look::take();
            return !look.popups.empty() && look.popups.back() != "ClassicPleaseWaitMessageBox";
        },
        POPUP_WAIT_MS);
    driver.advance(SETTLE_MS);
}

/// The popup on top, or the screens when there is none.
std::string shownPopup() {
    const Look look = Look::take();
    return look.popups.empty() ? fmt::format("{}", fmt::join(look.screens, " ")) : look.popups.back();
}

std::string fileNameOf(std::size_t index, std::string kind) {
    for (char& character : kind) {
        if (!std::isalnum(static_cast<unsigned char>(character))) {
            character = '-';
        }
    }
    return fmt::format("{:03}-{}.png", index, kind);
}

}

TourReport Tour::run() {
    if (!_options.folder.empty()) {
        std::filesystem::create_directories(_options.folder);
    }
    _driver.launch();
    _report = {LaunchOptions::current().language};
    playSteps(_options.brief ? BRIEF_STEPS : FULL_STEPS);
    // The brief tour stays on the tutorial map, whose lessons let no wrong square be dug.
    if (!_options.brief) {
        loseAStep();
    }
    openMenus();
    const Journal journal = _driver.takeJournal();
    _report.warnings = journal.warnings;
    _report.errors = journal.errors;
    return _report;
}

void Tour::sight(const std::string& kind) {
    // A lesson or a screen that has just come is still fading in.
    if (MessageBoxManager::instance().messageBoxCount() == 0 || kind == "Lesson") {
        _driver.advance(FADE_IN_MS);
    }
    const std::size_t index = _report.sights.size() + 1;
    _report.sights.push_back(kind);
    for (const Look::Element& text : Look::take().texts) {
        if (text.cut) {
            _report.cutTexts.push_back(fmt::format("{}: {} \"{}\" is cut", kind, text.name, text.text));
        } else if (text.scale < LEAST_SCALE) {
            _report.cutTexts.push_back(
                fmt::format("{}: {} \"{}\" has shrunk to {:.0f}%", kind, text.name, text.text, 100 * text.scale));
        }
    }
    if (!_options.folder.empty()) {
        _driver.screenshot(_options.folder / fileNameOf(index, kind));
    }
    if (_options.onSight) {
        _options.onSight(kind);
    }
}

void Tour::playSteps(int steps) {
    Player player(_driver);
    player.watch([this](const std::string& kind) { sight(kind); });
    player.play(steps);
    if (!player.answerPopupsUntil(onTheQuietMap)) {
        throw DriveError("the map does not come back after the steps, " + shown());
    }
}

/// The next step, lost: its continue offer, declined, and the loss itself.
void Tour::loseAStep() {
    const Ref<MapScreen> map = ScreenController::current()->getScreenOfType<MapScreen>();
    const int level = bean<GameplaySessionController>("gameplaySessionController")->level();
    bean<HpModel>("hpModel")->winHp(1);
    _driver.tap(scene::pinCenter(*map, level));
    Player player(_driver);
    player.watch([this](const std::string& kind) { sight(kind); });
    if (!player.answerPopupsUntil(playing)) {
        throw DriveError("the step after the tour's first steps does not start, " + shown());
    }
    _driver.advance(SETTLE_MS);
    bean<SessionModel>("sessionModel")->setDps(1);
    const std::optional<GridLook> grid = GridLook::take();
    if (!grid) {
        throw DriveError("the step after the tour's first steps shows no grid, " + shown());
    }
    for (const std::size_t trap : grid->traps()) {
        if (playing()) {
            _driver.tap(grid->centers.at(trap));
            _driver.advance(TAP_MS);
        }
    }
    // The player gives up the continue, and plays the step again until it is won.
    player.play(1);
    if (!player.answerPopupsUntil(onTheQuietMap)) {
        throw DriveError("the map does not come back after a lost step, " + shown());
    }
}

/// Plays on through the gems' lesson, which brings the counters of gems and lives, the bank and the offers, and lands
/// on the map again with the store's products known. The brief tour leaves the map before the lesson comes, and
/// counts it as given.
void Tour::passTheGemsLesson() {
    Player player(_driver);
    if (_options.brief) {
        TamselDataStore::instance().setTutoHeavy(true);
        skipGemsIntroduction();
        bean<GameController>("gameController")->goToMap(bean<SessionModel>("sessionModel")->currentMap());
    } else {
        player.watch([this](const std::string& kind) { sight(kind); });
        player.playUntil(GEMS_LESSON_STEPS,
                         [] { return TutorialState::ppTutoDone() && !TutorialGate::instance().active(); });
        if (!TutorialState::ppTutoDone()) {
            throw DriveError("the gems' lesson does not come, " + shown());
        }
        followTheLegendaryLesson(player);
    }
    _driver.advanceUntil(&BuyController::ready);
    StaticData::instance().buyableModule()->getProductsFromStore();
    _driver.advanceUntil(
        [] { return StarterPackPurchaseHelper::StarterPackRegular()->buyableProduct()->infoReceived(); });
    if (!player.answerPopupsUntil(onTheQuietMap)) {
        throw DriveError("the map does not come back after the gems' lesson, " + shown());
    }
    // A player who has seen a few advertisements is offered their removal.
    TamselDataStore::instance().incrementAdsDisplayCount();
    settingsContext().globalAdsCounter = ADS_SEEN;
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::REFRESH_SPECIAL_OFFERS_EVENT);
    _driver.advance(SETTLE_MS);
    sight("MapScreen with gems");
}

/// The legendary quest's pitch comes with the steps after the gems' lesson. Its lesson holds the map, under its shade,
/// until the player has opened the quest and started its first step: the player follows it and wins that step, so
/// that the map's buttons open what they lead to.
void Tour::followTheLegendaryLesson(Player& player) {
    if (!player.answerPopupsUntil(onTheQuietMap)) {
        throw DriveError("the map does not come back after the gems' lesson, " + shown());
    }
    if (!TutorialGate::instance().active()) {
        return;
    }
    player.play(1);
    if (!player.answerPopupsUntil([] { return onTheQuietMap() && !TutorialGate::instance().active(); })) {
        throw DriveError("the legendary quest's lesson does not end, " + shown());
    }
}

void Tour::openMenus() {
    const std::vector<std::string> first = mapButtons();
    std::ranges::for_each(first, [this](const std::string& name) { openFromTheMap(name); });
    passTheGemsLesson();
    // The side icons of the offers, and whatever else has come. A purchase makes the player one whom the side offers
    // leave alone, so the buttons that lead to one come last.
    std::vector<std::string> later = mapButtons();
    std::erase_if(later, [&first](const std::string& name) { return std::ranges::find(first, name) != first.end(); });
    std::ranges::stable_partition(later, [](const std::string& name) {
        const auto deeper = DEEPER.find(name);
        return deeper == DEEPER.end() || !deeper->second.popup;
    });
    std::ranges::for_each(later, [this](const std::string& name) { openFromTheMap(name); });
    showTheOffers();
    takeOtherRoutes();
}

/// The offers that the side icons and the map bring up, whichever of them the player's draw has chosen.
void Tour::showTheOffers() {
    const auto dispatcher = Runtime::find<Context>()->dispatcher();
    const auto session = bean<SessionModel>("sessionModel");
    const std::vector<std::pair<std::string, std::function<Ref<IMessageBox>()>>> offers = {
        {"starter pack",
         [&] {
             return make<ClassicStarterPackLandingMessageBox>(
                 make<StarterPackPurchaseHelper>(dispatcher, session, StarterPackPurchaseHelper::CONTEXT_ICON));
         }},
        {"no ads", [] { return make<ClassicNoAdsOfferMessageBox>(); }},
        {"once chance",
         [&] {
             // As the side icon does, it asks first whether an offer runs, which picks the offer of the period.
             const auto helper = make<PeriodicOfferHelper>(dispatcher, session);
             helper->isAvailable();
             return helper->createMB(0);
         }},
    };
    for (const auto& [name, offer] : offers) {
        offer()->sequence();
        awaitPopup(_driver);
        sight(name + " " + shownPopup());
        backToTheMap();
    }
}

/// The screens and popups that the first steps do not lead to, by the game's own routes.
void Tour::takeOtherRoutes() {
    const Ref<GameController> game = bean<GameController>("gameController");
    const std::vector<std::pair<std::string, std::function<void()>>> routes = {
        {"bonus page", [game] { game->goToPage(); }},
        {"start screen", [game] { game->goToStartScreen(); }},
        // Last, as its lesson follows it.
        {"legendary pitch", [game] { game->pitchLegendary(0); }},
    };
    for (const auto& [name, route] : routes) {
        route();
        _driver.advanceUntil([] { return !ScreenController::current()->isInTransition(); });
        _driver.advance(SETTLE_MS);
        sight(name + " " + shownPopup());
        backToTheMap();
    }
}

void Tour::openFromTheMap(const std::string& button) {
    // The side icons come back a moment after a popup has closed.
    _driver.advanceUntil([&button] { return Look::take().button(button).has_value(); }, SETTLE_MS);
    const auto found = Look::take().button(button);
    if (!found) {
        return;
    }
    _driver.tap(found->bounds.center());
    _driver.advance(SETTLE_MS);
    sight(button + " " + shownPopup());
    if (const auto deeper = DEEPER.find(button); deeper != DEEPER.end()) {
        if (const auto inner = buttonReading(deeper->second.caption)) {
            _driver.tap(inner->bounds.center());
            deeper->second.popup ? awaitPopup(_driver) : _driver.advance(SETTLE_MS);
            sight(button + " " + std::string(deeper->second.caption) + " " + shownPopup());
        }
    }
    backToTheMap();
}

void Tour::backToTheMap() {
    for (int back = 0; back < MOST_BACKS && !_driver.advanceUntil(onTheQuietMap, SETTLE_MS); ++back) {
        if (settingsPanelOpen()) {
            closeTheSettingsPanel();
        } else if (back >= BACKS_BEFORE_ANSWERING && MessageBoxManager::instance().messageBoxCount() > 0) {
            // Some popups ignore the back key, and want an answer.
            Player(_driver).answerPopupsUntil(onTheQuietMap, POPUP_WAIT_MS);
        } else if (ScreenController::current()->getScreenOfType<MapScreen>() ||
                   MessageBoxManager::instance().messageBoxCount() > 0) {
            _driver.key({Key::Back});
        } else {
            // The back key leads from other screens to the start screen, not to the map.
            bean<GameController>("gameController")->goToMap(bean<SessionModel>("sessionModel")->currentMap());
        }
    }
    if (!onTheQuietMap()) {
        throw DriveError("the back key does not lead back to the map, " + shown());
    }
}

/// The back key leaves the panel open: its pages close with their own buttons, and the panel with its side button.
void Tour::closeTheSettingsPanel() {
    const Look look = Look::take();
    for (const auto& button :
         {buttonReading("Ok"), look.button("button_settings_panel_back"), look.button("button_settings_panel")}) {
        if (button) {
            _driver.tap(button->bounds.center());
            return;
        }
    }
}

std::vector<TourReport> tourLanguages(const std::vector<std::string>& languages, const DriverOptions& options,
                                      const TourOptions& tour) {
    std::vector<TourReport> reports;
    for (const std::string& language : languages) {
        DriverOptions own = options;
        own.game.language = language;
        Driver driver(own);
        TourOptions inFolder = tour;
        if (!tour.folder.empty()) {
            inFolder.folder = tour.folder / language;
        }
        reports.push_back(Tour(driver, inFolder).run());
        driver.quit();
    }
    return reports;
}

}

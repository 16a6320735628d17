#include "drive/Tour.h"

#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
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
#include "drive/Offers.h"
#include "drive/PanelEdges.h"
#include "drive/PhoneTour.h"
#include "drive/Player.h"
#include "drive/PlayerScene.h"
#include "drive/Readability.h"
#include "drive/StepJump.h"
#include "features/ads/ClassicNoAdsOfferMessageBox.h"
#include "features/boosters/BoosterView.h"
#include "features/boosters/GridBoostersScreen.h"
#include "features/map/MapScreen.h"
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/PeriodicOfferHelper.h"
#include "features/offers/SideIcon.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/phone/ShapeTransition.h"
#include "features/phone/SmartGameController.h"
#include "features/phone/SmartSelectorScreen.h"
#include "features/play/GameController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/MainLoop.h"
#include "platform/device/PlaceholderAds.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Context.h"
#include "platform/locale/LetterCase.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/BasePictoButton.h"

#include <fmt/format.h>

#include <set>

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
/// A popup comes in over 0.4 s, as the shade behind it darkens; until then it shows hardly anything but the shade.
constexpr double POPUP_IN_MS = 500;
/// The longest that a screen takes to come, through its transition.
constexpr double SCREEN_WAIT_MS = 5000;
/// A lesson's shade and hand come a second and a quarter after it, and the hand fades in over 0.3 s.
constexpr double LESSON_SETTLE_MS = 1600;
/// A bitmap text that has to shrink further than this to fit is as good as cut.
constexpr double LEAST_SCALE = 0.6;
constexpr double POPUP_WAIT_MS = 10'000;
constexpr int MOST_BACKS = 6;
constexpr int ADS_SEEN = 3;
constexpr int BACKS_BEFORE_ANSWERING = 2;
constexpr std::size_t MOST_MENU_BUTTONS = 24;
/// A side icon's pulse, whole.
constexpr int PULSE_FRAMES = 90;
/// The side bar waits a second for a quiet map, then slides its icons in one after the other.
constexpr double SIDE_BAR_MS = 3000;
/// The remove-ads offer, and the starter pack once that has been declined.
constexpr int MOST_SIDE_ICONS = 3;

/// What the map's buttons open that leads further: the caption to tap there, and whether a popup comes of it.
struct Further {
    std::string_view caption;
    bool popup;
};

const std::map<std::string, Further, std::less<>> DEEPER{
    {"button_settings_panel", {"language", false}},
    {"button_currency_current_map", {"Buy", true}},
    {"menu_bar/button_bank", {"Buy", true}},
};

/// The phone's counters of lives and gems lie in its menu bars.
constexpr std::string_view MENU_BAR = "menu_bar/";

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

bool phone() {
    return LaunchOptions::current().layout == LayoutKind::Phone;
}

/// A wipe of the phone's screens or pages that lies over one of the screens shown and covers some of it. A wipe that
/// has covered the stage for a screen's exit may stay below the next screen, where it shows nothing.
bool wipeShows(const ScreenController& screens) {
    for (const Ref<Screen>& screen : screens.currentScreens()) {
        const Ref<Sprite> parent = screen->parent();
        if (!parent) {
            continue;
        }
        const auto& children = parent->children();
        const auto above = std::ranges::find(children, Ref<DisplayObject>(screen));
        for (auto child = above; child != children.end(); ++child) {
            const auto wipe = child->as<ShapeTransition>();
            if (wipe && wipe->visible() && wipe->alpha() > 0 && wipe->ratio() > 0) {
                return true;
            }
        }
    }
    return false;
}

/// No screen is on its way: none fades in, and no wipe covers the stage.
bool screensHaveCome() {
    const Ref<ScreenController> screens = ScreenController::current();
    return screens && !screens->isInTransition() && !screens->isFadingIn() && !wipeShows(*screens);
}

/// The screen that the menus open from: the map, or the phone's selector.
bool onHomeScreen(const ScreenController& screens) {
    return phone() ? bool(screens.getScreenOfType<SmartSelectorScreen>()) : bool(screens.getScreenOfType<MapScreen>());
}

}

bool atHome() {
    const Ref<ScreenController> screens = ScreenController::current();
    return screens && !screens->isInTransition() && onHomeScreen(*screens) &&
           MessageBoxManager::instance().messageBoxCount() == 0 && !screens->hasLockedScreen() &&
           !settingsPanelOpen() && !PlaceholderAds::instance().showing();
}

/// The names of the buttons of the map, but for its pins, or of the phone's selector, but for its levels.
std::vector<std::string> homeButtons() {
    std::vector<std::string> names;
    for (const Look::Element& button : Look::take().buttons) {
        const std::string_view name =
            std::string_view(button.name)
                .substr(button.name.starts_with(MENU_BAR) ? std::string_view(MENU_BAR).size() : 0);
        if (name.starts_with("button_") && !name.starts_with("button_levels_") &&
            button.name != "button_nav_bar_cursor" && std::ranges::find(names, button.name) == names.end()) {
            names.push_back(button.name);
        }
    }
    names.resize(std::min(names.size(), MOST_MENU_BUTTONS));
    return names;
}

namespace {

/// The button whose caption reads so in the current language, whatever its case.
std::optional<Look::Element> buttonReading(std::string_view caption) {
    const std::string wanted = scene::shownAs(caption);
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

void sideIconsIn(const Ref<DisplayObject>& from, std::vector<Ref<SideIcon>>& icons) {
    if (const auto icon = from.as<SideIcon>()) {
        icons.push_back(icon);
    } else if (const auto sprite = from.as<Sprite>()) {
        std::ranges::for_each(sprite->children(), [&icons](const auto& child) { sideIconsIn(child, icons); });
    }
}

/// The name of its button, on the map's side bar; the phone's icon in the selector's corner has none.
std::string nameOf(const SideIcon& icon) {
    for (const Ref<DisplayObject>& child : icon.children()) {
        if (const auto zone = child.as<BasePictoButton>()) {
            return zone->id();
        }
    }
    return fmt::format("{} {}", icon.className(), icon.priority());
}

/// The side icon that a button of that name belongs to.
Ref<SideIcon> sideIconOf(const std::string& button) {
    std::vector<Ref<SideIcon>> icons;
    sideIconsIn(&GpuStage::instance(), icons);
    const auto found =
        std::ranges::find_if(icons, [&button](const Ref<SideIcon>& icon) { return nameOf(*icon) == button; });
    return found == icons.end() ? nullptr : *found;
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
    if (phone()) {
        PhoneTour(_driver, *this, _options.brief).run();
    } else {
        playSteps(_options.brief ? BRIEF_STEPS : FULL_STEPS);
        // The brief tour stays on the tutorial map, whose lessons let no wrong square be dug.
        if (!_options.brief) {
            loseAStep();
            aimTheBoosters();
        }
        openMenus();
    }
    const Journal journal = _driver.takeJournal();
    _report.warnings = journal.warnings;
    _report.errors = journal.errors;
    return _report;
}

void Tour::sight(const std::string& kind) {
    // A screen that is still on its way shows its transition: a fade from black, or a wipe.
    _driver.advanceUntil(screensHaveCome, SCREEN_WAIT_MS);
    // A lesson or a screen that has just come is still fading in; a lesson's shade and hand come later still, over a
    // screen or a popup.
    if (TutorialGate::instance().active()) {
        _driver.advance(LESSON_SETTLE_MS);
    } else if (MessageBoxManager::instance().messageBoxCount() == 0) {
        _driver.advance(FADE_IN_MS);
    } else {
        _driver.advance(POPUP_IN_MS);
    }
    const std::size_t index = _report.sights.size() + 1;
    _report.sights.push_back(kind);
    std::set<std::string> seen;
    const Look look = Look::take();
    reportTexts(kind, look, seen);
    for (const std::string& fault : faintTexts(look)) {
        _report.faintTexts.push_back(fmt::format("{}: {}", kind, fault));
    }
    for (const std::string& fault : textsOffTheirPanels(look)) {
        _report.offPanelTexts.push_back(fmt::format("{}: {}", kind, fault));
    }
    if (const std::optional<std::string> blank = blankness()) {
        _report.blankSights.push_back(fmt::format("{:03} {}: {}", index, kind, *blank));
    }
    if (!_options.folder.empty()) {
        _driver.screenshot(_options.folder / fileNameOf(index, kind));
    }
    if (_options.onSight) {
        _options.onSight(kind);
    }
}

void Tour::reportTexts(const std::string& kind, const Look& look, std::set<std::string>& seen) {
    const auto add = [&](std::vector<std::string>& list, const std::vector<std::string>& faults) {
        for (const std::string& fault : faults) {
            if (seen.insert(fault).second) {
                list.push_back(fmt::format("{}: {}", kind, fault));
            }
        }
    };
    add(_report.cutTexts, cutTexts(look));
    add(_report.coveredTexts, coveredTexts(look));
    add(_report.strayHands, strayHands(look));
}

void Tour::watch(const std::string& kind, int frames) {
    std::set<std::string> seen;
    for (int frame = 0; frame < frames; ++frame) {
        _driver.advance(MainLoop::FRAME_MS);
        reportTexts(kind, Look::take(), seen);
    }
}

/// A tap that looks at the button while the finger is on it.
void Tour::press(const std::string& button, Point position) {
    _driver.press(position);
    _driver.advance(TAP_MS);
    std::set<std::string> seen;
    reportTexts(button + " pressed", Look::take(), seen);
    _driver.release(position);
    _driver.advance(MainLoop::FRAME_MS);
}

void Tour::playSteps(int steps) {
    Player player(_driver);
    player.watch([this](const std::string& kind) { sight(kind); });
    player.play(steps);
    if (!player.answerPopupsUntil(atHome)) {
        throw DriveError("the map does not come back after the steps, " + shown());
    }
}

/// Starts the next step from the map, through its mission.
void Tour::startTheNextStep(Player& player) {
    const Ref<MapScreen> map = ScreenController::current()->getScreenOfType<MapScreen>();
    const int level = bean<GameplaySessionController>("gameplaySessionController")->level();
    bean<HpModel>("hpModel")->winHp(1);
    _driver.tap(scene::pinCenter(*map, level));
    if (!player.answerPopupsUntil(playing)) {
        throw DriveError("the step after the tour's first steps does not start, " + shown());
    }
    _driver.advance(SETTLE_MS);
}

/// The next step, lost: its continue offer, declined, and the loss itself.
void Tour::loseAStep() {
    Player player(_driver);
    player.watch([this](const std::string& kind) { sight(kind); });
    startTheNextStep(player);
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
    if (!player.answerPopupsUntil(atHome)) {
        throw DriveError("the map does not come back after a lost step, " + shown());
    }
}

/// The next step, with one of each booster that aims at a row, a column or an area: the panel while each aims, its
/// aim validated, and the step played to its end.
void Tour::aimTheBoosters() {
    std::vector<Ref<BoBooster>> aiming;
    for (const Ref<BaseItemInfo>& item :
         StaticData::instance().itemInfos().getItemsByType(ItemInfoTypes::INVENTORY_ITEM)) {
        const auto booster = item.as<BoBooster>();
        if (booster && booster->category() == BoBooster::CATEGORY_SELECTOR) {
            aiming.push_back(booster);
            bean<GameModel>("gameModel")->boostersInventory()->addBooster(booster->id());
        }
    }
    Player player(_driver);
    player.watch([this](const std::string& kind) { sight(kind); });
    startTheNextStep(player);
    for (const Ref<BoBooster>& booster : aiming) {
        const auto panel = ScreenController::current()->getScreenOfType<GridBoostersScreen>();
        const Ref<BoosterView> button = panel ? panel->boosterView(booster->id()) : nullptr;
        if (!button || !isShown(button)) {
            throw DriveError("the booster panel shows no " + booster->label() + ", " + shown());
        }
        _driver.tap(referenceBounds(*button).center());
        _driver.advance(SETTLE_MS);
        sight("aiming " + booster->label());
        const auto validate = buttonReading("Validate");
        if (!validate) {
            throw DriveError("the " + booster->label() + " aims with no button to validate it, " + shown());
        }
        _driver.tap(validate->bounds.center());
        _driver.advance(SETTLE_MS);
    }
    player.play(1);
    if (!player.answerPopupsUntil(atHome)) {
        throw DriveError("the map does not come back after the boosters' step, " + shown());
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
    if (!player.answerPopupsUntil(atHome)) {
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
    if (!player.answerPopupsUntil(atHome)) {
        throw DriveError("the map does not come back after the gems' lesson, " + shown());
    }
    if (!TutorialGate::instance().active()) {
        return;
    }
    player.play(1);
    if (!player.answerPopupsUntil([] { return atHome() && !TutorialGate::instance().active(); })) {
        throw DriveError("the legendary quest's lesson does not end, " + shown());
    }
}

void Tour::openMenus() {
    const std::vector<std::string> first = homeButtons();
    std::ranges::for_each(first, [this](const std::string& name) { openFromHome(name); });
    // The starter gems are for a player who has bought no gems, and the gems' lesson counts its gift as bought.
    showTheBankShortOfGems();
    passTheGemsLesson();
    // The side icons of the offers, and whatever else has come. A purchase makes the player one whom the side offers
    // leave alone, so the buttons that lead to one come last.
    std::vector<std::string> later = homeButtons();
    std::erase_if(later, [&first](const std::string& name) { return std::ranges::find(first, name) != first.end(); });
    std::ranges::stable_partition(later, [](const std::string& name) {
        const auto deeper = DEEPER.find(name);
        return deeper == DEEPER.end() || !deeper->second.popup;
    });
    std::ranges::for_each(later, [this](const std::string& name) { openFromHome(name); });
    showTheOffers();
    openTheSideIcons();
    takeOtherRoutes();
}

/// The side bar fills again once the offers' popups have gone: each icon that has come since is opened too, and
/// those that come once its popup has gone.
void Tour::openTheSideIcons() {
    for (int round = 0; round < MOST_SIDE_ICONS; ++round) {
        _driver.advance(SIDE_BAR_MS);
        std::vector<Ref<SideIcon>> icons;
        sideIconsIn(&GpuStage::instance(), icons);
        const auto fresh = std::ranges::find_if(
            icons, [this](const Ref<SideIcon>& icon) { return isShown(icon) && !_opened.contains(nameOf(*icon)); });
        if (fresh == icons.end()) {
            return;
        }
        openAt(nameOf(**fresh), referenceBounds(**fresh).center(), *fresh);
    }
}

/// The bank over the popup of a good that the gems cannot pay, with the starter gems for that good in its first row: a
/// booster's on the tablet, and the lives' on the phone, which sells no booster from a popup. The player then has the
/// gems and the lives of before.
void Tour::showTheBankShortOfGems() {
    HpModel& lives = *bean<HpModel>("hpModel");
    const int gems = bean<PpModel>("ppModel")->pp();
    const int livesBefore = lives.hp();
    while (phone() && lives.hp() > 0 && lives.startGame()) {
    }
    // The popup sells only a booster that is unlocked, which the brief tour stops short of.
    const auto boosters = bean<GameModel>("gameModel")->boostersInventory();
    if (!phone() && !boosters->isBoosterUnlocked(OFFERED_BOOSTER)) {
        boosters->addBooster(OFFERED_BOOSTER, 0);
    }
    showOffer(_driver, phone() ? "lives" : "booster");
    awaitPopup(_driver);
    // The popup offers the starter gems in place of its price once the balance falls short of it.
    setGems(0);
    _driver.advance(SETTLE_MS);
    if (const auto buy = buttonReading("Special offer")) {
        _driver.tap(buy->bounds.center());
        _driver.advanceUntil([] { return Look::take().popups.back() == "ClassicMorePpMessageBox"; }, POPUP_WAIT_MS);
        _driver.advance(SETTLE_MS);
        sight("bank short of gems " + shownPopup());
    } else {
        throw DriveError("the popup of a good that the gems cannot pay offers no starter gems, " + shown());
    }
    backHome();
    setGems(gems);
    lives.winHp(livesBefore - lives.hp());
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
        backHome();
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
        backHome();
    }
}

void Tour::openFromHome(const std::string& button) {
    // The side icons come back a moment after a popup has closed.
    _driver.advanceUntil([&button] { return Look::take().button(button).has_value(); }, SETTLE_MS);
    if (const auto found = Look::take().button(button)) {
        openAt(button, found->bounds.center(), sideIconOf(button));
    }
}

void Tour::openAt(const std::string& button, Point at, const Ref<SideIcon>& icon) {
    _opened.insert(button);
    // A side icon pulses now and then: its caption swells, and its picture beats.
    if (icon) {
        icon->playInternalAnim();
        watch(button + " pulsing", PULSE_FRAMES);
    }
    press(button, at);
    _driver.advance(SETTLE_MS);
    sight(button + " " + shownPopup());
    if (const auto deeper = DEEPER.find(button); deeper != DEEPER.end()) {
        if (const auto inner = buttonReading(deeper->second.caption)) {
            _driver.tap(inner->bounds.center());
            deeper->second.popup ? awaitPopup(_driver) : _driver.advance(SETTLE_MS);
            sight(button + " " + std::string(deeper->second.caption) + " " + shownPopup());
        }
    }
    backHome();
}

void Tour::backHome() {
    for (int back = 0; back < MOST_BACKS && !_driver.advanceUntil(atHome, SETTLE_MS); ++back) {
        if (settingsPanelOpen()) {
            closeTheSettingsPanel();
        } else if (back >= BACKS_BEFORE_ANSWERING && MessageBoxManager::instance().messageBoxCount() > 0) {
            // Some popups ignore the back key, and want an answer.
            Player(_driver).answerPopupsUntil(atHome, POPUP_WAIT_MS);
        } else if (onHomeScreen(*ScreenController::current()) || MessageBoxManager::instance().messageBoxCount() > 0) {
            _driver.key({Key::Back});
        } else if (phone()) {
            bean<SmartGameController>("gameController")->goToPhoneSelector();
        } else {
            // The back key leads from other screens to the start screen, not to the map.
            bean<GameController>("gameController")->goToMap(bean<SessionModel>("sessionModel")->currentMap());
        }
    }
    if (!atHome()) {
        throw DriveError(std::string("the back key does not lead back to ") +
                         (phone() ? "the selector, " : "the map, ") + shown());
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

std::vector<std::string> cutTexts(const Look& look) {
    std::vector<std::string> faults;
    for (const Look::Element& text : look.texts) {
        if (text.cut) {
            faults.push_back(fmt::format("{} \"{}\" is cut", text.name, text.text));
        } else if (text.scale < LEAST_SCALE) {
            faults.push_back(fmt::format("{} \"{}\" has shrunk to {:.0f}%", text.name, text.text, 100 * text.scale));
        } else if (!text.clippedBy.empty()) {
            faults.push_back(fmt::format("{} \"{}\" is cut by {}", text.name, text.text, text.clippedBy));
        }
    }
    return faults;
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

#include "drive/PhoneTour.h"

#include "domain/persistence/TamselDataStore.h"
#include "domain/store/BuyController.h"
#include "domain/tutorial/TutorialGate.h"
#include "domain/tutorial/TutorialState.h"
#include "drive/Driver.h"
#include "drive/GridLook.h"
#include "drive/Look.h"
#include "drive/Player.h"
#include "drive/Tour.h"
#include "features/phone/SmartGameController.h"
#include "features/phone/SmartGridScreen.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Context.h"
#include "ui/screens/ScreenController.h"

#include <fmt/format.h>

namespace quarrow::inline drive {
namespace {

/// The first page, and the first level of the next.
constexpr int FULL_LEVELS = 16;
constexpr int BRIEF_LEVELS = 2;
/// The gems' lesson comes on the selector; the player plays on through it, and no further.
constexpr int GEMS_LESSON_LEVELS = 3;
constexpr double SETTLE_MS = 2000;
constexpr int ADS_SEEN = 3;
/// Its Buy button is the tour's purchase.
constexpr std::string_view BANK = "menu_bar/button_bank";
/// The selector's arrows to the next page and back.
constexpr std::array PAGE_ARROWS{"yellow_arrow_r", "yellow_arrow_l"};

template <class T>
Ref<T> bean(std::string_view id) {
    return Runtime::find<Context>()->bean<T>(id);
}

std::string shown() {
    const Look look = Look::take();
    return fmt::format("on {} with {}", fmt::join(look.screens, " "), fmt::join(look.popups, " "));
}

std::string shownPopup() {
    const Look look = Look::take();
    return look.popups.empty() ? fmt::format("{}", fmt::join(look.screens, " ")) : look.popups.back();
}

bool inPlay() {
    const auto grid = GridLook::take();
    return grid && grid->playable && MessageBoxManager::instance().messageBoxCount() == 0;
}

}

void PhoneTour::run() {
    playLevels(_brief ? BRIEF_LEVELS : FULL_LEVELS);
    openABoard();
    turnThePages();
    const std::vector<std::string> first = homeButtons();
    std::ranges::for_each(first, [this](const std::string& name) { _tour.openFromHome(name); });
    passTheGemsLesson();
    _tour.showTheBankShortOfGems();
    // The bars of the lives and the gems come with the gems' lesson. A purchase makes the player one whom the corner's
    // offers leave alone, so the bank comes last.
    std::vector<std::string> later = homeButtons();
    std::erase_if(later, [&first](const std::string& name) { return std::ranges::find(first, name) != first.end(); });
    const auto bank = std::ranges::stable_partition(later, [](const std::string& name) { return name != BANK; });
    std::for_each(later.begin(), bank.begin(), [this](const std::string& name) { _tour.openFromHome(name); });
    showTheCornerOffer();
    std::for_each(bank.begin(), bank.end(), [this](const std::string& name) { _tour.openFromHome(name); });
}

void PhoneTour::playLevels(int levels) {
    Player player(_driver);
    player.watch([this](const std::string& kind) { _tour.sight(kind); });
    player.play(levels);
    if (!player.answerPopupsUntil(atHome)) {
        throw DriveError("the selector does not come back after the levels, " + shown());
    }
}

/// The next level's grid, with its booster panel open, when it has one, and then its pause page, played to its end.
void PhoneTour::openABoard() {
    Player player(_driver);
    player.watch([this](const std::string& kind) { _tour.sight(kind); });
    player.reach(Player::Place::Grid);
    if (!_driver.advanceUntil(inPlay)) {
        throw DriveError("the next level does not come into play, " + shown());
    }
    // The booster panel comes with the first booster that a level unlocks.
    for (const char* button : {"button_boosters", "button_settings_panel_pause"}) {
        const auto found = Look::take().button(button);
        if (!found) {
            continue;
        }
        _driver.tap(found->bounds.center());
        _driver.advance(SETTLE_MS);
        _tour.sight(std::string(button) + " " + shownPopup());
        // Its button closes the panel, as the pause's does the pause.
        _driver.tap(found->bounds.center());
        _driver.advance(SETTLE_MS);
    }
    player.play(1);
    if (!player.answerPopupsUntil(atHome)) {
        throw DriveError("the selector does not come back after the level, " + shown());
    }
}

/// The next page, by its arrow, and back to the player's own.
void PhoneTour::turnThePages() {
    for (const char* arrow : PAGE_ARROWS) {
        const auto found = Look::take().button(arrow);
        if (!found) {
            continue;
        }
        _driver.tap(found->bounds.center());
        _driver.advanceUntil(atHome);
        _driver.advance(SETTLE_MS);
        _tour.sight(std::string(arrow) + " " + shownPopup());
    }
}

/// The gems' lesson, which the selector gives once the first use is over: the gems bar, the bank's gift, the lives.
void PhoneTour::passTheGemsLesson() {
    TamselDataStore::instance().setTutoHeavy(true);
    bean<SmartGameController>("gameController")->goToPhoneSelector();
    Player player(_driver);
    player.watch([this](const std::string& kind) { _tour.sight(kind); });
    player.playUntil(GEMS_LESSON_LEVELS,
                     [] { return TutorialState::ppTutoDone() && !TutorialGate::instance().active() && atHome(); });
    if (!TutorialState::ppTutoDone()) {
        throw DriveError("the gems' lesson does not come, " + shown());
    }
    _driver.advanceUntil(&BuyController::ready);
    if (!player.answerPopupsUntil(atHome)) {
        throw DriveError("the selector does not come back after the gems' lesson, " + shown());
    }
    _tour.sight("SmartSelectorScreen with gems");
}

/// The offer in the selector's corner, to a player who has seen a few advertisements, and the offers' popups.
void PhoneTour::showTheCornerOffer() {
    TamselDataStore::instance().incrementAdsDisplayCount();
    settingsContext().globalAdsCounter = ADS_SEEN;
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::REFRESH_SPECIAL_OFFERS_EVENT);
    _driver.advance(SETTLE_MS);
    // The corner fills again once the offers' popups have gone.
    _tour.showTheOffers();
    _tour.openTheSideIcons();
}

}

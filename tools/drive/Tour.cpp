#include "drive/Tour.h"

#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "drive/GridLook.h"
#include "drive/Look.h"
#include "drive/Player.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Context.h"
#include "ui/screens/ScreenController.h"

#include <fmt/format.h>

namespace quarrow::inline drive {
namespace {

/// The whole tutorial map, the first map of the main quest, and into the next.
constexpr int FULL_STEPS = 16;
constexpr int BRIEF_STEPS = 2;
constexpr double SETTLE_MS = 2000;
constexpr double TAP_MS = 250;
constexpr double FADE_IN_MS = 700;
constexpr int MOST_BACKS = 6;
constexpr std::size_t MOST_MENU_BUTTONS = 24;

/// What the map's buttons open that has a page of its own worth a look.
const std::map<std::string, std::vector<std::string>, std::less<>> DEEPER{
    {"button_settings_panel", {"language"}},
};

template <class T>
Ref<T> bean(std::string_view id) {
    return Runtime::find<Context>()->bean<T>(id);
}

bool playing() {
    return bean<GameController>("gameController")->isPlaying();
}

bool onTheQuietMap() {
    const Ref<ScreenController> screens = ScreenController::current();
    return screens && !screens->isInTransition() && screens->getScreenOfType<MapScreen>() &&
           MessageBoxManager::instance().messageBoxCount() == 0 && !screens->hasLockedScreen();
}

/// The screens and popups, for a fault.
std::string shown() {
    const Look look = Look::take();
    return fmt::format("on {} with {}", fmt::join(look.screens, " "), fmt::join(look.popups, " "));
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
            _report.cutTexts.push_back(fmt::format("{}: {} \"{}\"", kind, text.name, text.text));
        }
    }
    if (!_options.folder.empty()) {
        _driver.screenshot(_options.folder / fileNameOf(index, kind));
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
    const Point pin = map->pins().at(static_cast<std::size_t>(level))->stepPosition();
    _driver.tap(pin);
    Player player(_driver);
    player.watch([this](const std::string& kind) { sight(kind); });
    if (!player.answerPopupsUntil(playing)) {
        throw DriveError("the step after the tour's first steps does not start, " + shown());
    }
    _driver.advance(SETTLE_MS);
    bean<SessionModel>("sessionModel")->setDps(1);
    for (const std::size_t trap : GridLook::take()->traps()) {
        if (playing()) {
            _driver.tap(GridLook::take()->centers.at(trap));
            _driver.advance(TAP_MS);
        }
    }
    if (!player.answerPopupsUntil(onTheQuietMap)) {
        throw DriveError("the map does not come back after a lost step, " + shown());
    }
}

void Tour::openMenus() {
    std::vector<std::string> names;
    for (const Look::Element& button : Look::take().buttons) {
        if (button.name.starts_with("button_") && std::ranges::find(names, button.name) == names.end()) {
            names.push_back(button.name);
        }
    }
    names.resize(std::min(names.size(), MOST_MENU_BUTTONS));
    for (const std::string& name : names) {
        openFromTheMap(name);
    }
}

void Tour::openFromTheMap(const std::string& button) {
    const auto found = Look::take().button(button);
    if (!found) {
        return;
    }
    _driver.tap(found->bounds.center());
    _driver.advance(SETTLE_MS);
    const Look opened = Look::take();
    const std::string what = opened.popups.empty() ? opened.screens.front() : opened.popups.back();
    sight(button + " " + what);
    if (const auto deeper = DEEPER.find(button); deeper != DEEPER.end()) {
        for (const std::string& next : deeper->second) {
            if (const auto inner = Look::take().button(next)) {
                _driver.tap(inner->bounds.center());
                _driver.advance(SETTLE_MS);
                sight(button + " " + next);
            }
        }
    }
    backToTheMap();
}

void Tour::backToTheMap() {
    for (int back = 0; back < MOST_BACKS && !onTheQuietMap(); ++back) {
        _driver.key({Key::Back});
        _driver.advance(SETTLE_MS);
    }
    if (!onTheQuietMap()) {
        throw DriveError("the back key does not lead back to the map, " + shown());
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

#pragma once

#include "drive/Driver.h"
#include "drive/Look.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace quarrow::inline features {
class SideIcon;
}

namespace quarrow::inline drive {

class Player;

struct TourOptions {
    /// Where the pictures go, one folder a language; none are taken without it.
    std::filesystem::path folder;
    /// Two steps, or two levels of the phone, and the menus, in place of the whole first map and the next.
    bool brief = false;
    /// Told of each sight once it has been looked at, while it is still on show.
    std::function<void(const std::string& sight)> onSight;
};

/// What one language's tour met.
struct TourReport {
    std::string language;
    /// The window's size, when a tour goes through several.
    std::string window;
    /// Each kind of screen and popup, and each lesson, in the order met.
    std::vector<std::string> sights;
    /// "sight: field "text" is cut" for each text that its box, the screen's edge, a mask or another text cuts, or
    /// that shrinks too far to fit its box.
    std::vector<std::string> cutTexts;
    /// "sight: ..." for each text that a lesson covers, each tutorial hand that points at no button, and each text
    /// too faint on its background.
    std::vector<std::string> coveredTexts;
    std::vector<std::string> strayHands;
    std::vector<std::string> faintTexts;
    /// "sight: ..." for each text whose letters reach the edge of the panel that they are written on, or pass it.
    std::vector<std::string> offPanelTexts;
    /// "sight: is black" for each sight whose picture is of one colour or black, where nothing can be judged.
    std::vector<std::string> blankSights;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

/// Plays a new player's game in one language, through the lessons of the tutorial map, the grids and every end of a
/// step, and then opens the menus of the map; on the phone it takes the road of `PhoneTour`. At each new sight it
/// takes a picture and looks for texts that do not fit their boxes, that something else cuts or covers, or that are
/// faint on their background, and for tutorial hands that point at no button.
class Tour {
public:
    Tour(Driver& driver, TourOptions options) : _driver(driver), _options(std::move(options)) {}

    TourReport run();

    // The parts of the road that the phone's tour takes too.

    /// Takes a picture of what shows, and reports the texts that something cuts.
    void sight(const std::string& kind);
    /// Opens what the button of the map or the selector leads to, and goes back.
    void openFromHome(const std::string& button);
    /// The offers that the side icons and the map bring up.
    void showTheOffers();
    /// The bank that a popup opens over itself for a good that the gems cannot pay.
    void showTheBankShortOfGems();
    /// Each side icon that has come.
    void openTheSideIcons();
    void backHome();

private:
    /// Adds the texts that something cuts or covers and the hands that point at no button, but for those already seen.
    void reportTexts(const std::string& kind, const Look& look, std::set<std::string>& seen);
    /// Looks at each of the next frames, while something moves.
    void watch(const std::string& kind, int frames);
    void press(const std::string& button, Point position);
    /// Opens what the button at that place leads to; the button of a side icon pulses first.
    void openAt(const std::string& button, Point at, const Ref<SideIcon>& icon);
    void playSteps(int steps);
    void startTheNextStep(Player& player);
    void loseAStep();
    void aimTheBoosters();
    void openMenus();
    void passTheGemsLesson();
    void followTheLegendaryLesson(Player& player);
    void takeOtherRoutes();
    void closeTheSettingsPanel();

    Driver& _driver;
    TourOptions _options;
    TourReport _report;
    /// The buttons of the map or the selector opened so far.
    std::set<std::string> _opened;
};

/// The map, or the phone's selector, with nothing over it and nothing moving.
bool atHome();
/// The names of the buttons of the map, but for its pins, or of the phone's selector, but for its levels.
std::vector<std::string> homeButtons();

/// "name "text" is cut ...", for each text of the look that its box, the screen's edge, a mask or another text cuts,
/// or that shrinks too far to fit.
std::vector<std::string> cutTexts(const Look& look);

/// The tour of each of the languages, each on a fresh game.
std::vector<TourReport> tourLanguages(const std::vector<std::string>& languages, const DriverOptions& options,
                                      const TourOptions& tour);

}

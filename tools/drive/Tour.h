#pragma once

#include "drive/Driver.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quarrow::inline drive {

class Player;

struct TourOptions {
    /// Where the pictures go, one folder a language; none are taken without it.
    std::filesystem::path folder;
    /// Two steps and the menus, in place of the whole first map and the next.
    bool brief = false;
    /// Told of each sight once it has been looked at, while it is still on show.
    std::function<void(const std::string& sight)> onSight;
};

/// What one language's tour met.
struct TourReport {
    std::string language;
    /// Each kind of screen and popup, and each lesson, in the order met.
    std::vector<std::string> sights;
    /// "sight: field "text" is cut" for each text that its box cuts, or that shrinks too far to fit it.
    std::vector<std::string> cutTexts;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

/// Plays a new player's game in one language, through the lessons of the tutorial map, the grids and every end of a
/// step, and then opens the menus of the map: at each new sight it takes a picture and looks for texts that do not
/// fit their boxes.
class Tour {
public:
    Tour(Driver& driver, TourOptions options) : _driver(driver), _options(std::move(options)) {}

    TourReport run();

private:
    void sight(const std::string& kind);
    void playSteps(int steps);
    void loseAStep();
    void openMenus();
    void openFromTheMap(const std::string& button);
    void passTheGemsLesson();
    void followTheLegendaryLesson(Player& player);
    void showTheOffers();
    void takeOtherRoutes();
    void backToTheMap();
    void closeTheSettingsPanel();

    Driver& _driver;
    TourOptions _options;
    TourReport _report;
};

/// The tour of each of the languages, each on a fresh game.
std::vector<TourReport> tourLanguages(const std::vector<std::string>& languages, const DriverOptions& options,
                                      const TourOptions& tour);

}

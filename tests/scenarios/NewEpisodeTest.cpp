/*
 * Checks which popup greets a player on the map selector when the next season's first map has
 * opened, or been teased, since their last visit. DatedPackage writes the dates of a case into a
 * copy of the game data and builds a save with the first season won. The fixture launches the game
 * on both, clears the start-up popups and sends the player to their last position. The test then
 * compares the class names of the popups on display with what the case expects.
 */
#include "domain/gamedata/MapSelection.h"
#include "domain/gamedata/StaticData.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialState.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicMapAvailableMessageBox.h"
#include "features/progression/ClassicMapEarlyUnlockMessageBox.h"
#include "features/selector/MapSelectorScreen.h"
#include "features/start/StartScreen.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/VirtualTime.h"
#include "platform/inject/Context.h"
#include "support/DamagedPackage.h"
#include "support/DomainTest.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace quarrow::inline tests {
namespace {

// These times are in seconds. The launch takes only seconds of the virtual clock, so dates an hour
// or more away from NOW keep their side of it throughout a case.
constexpr double NOW = VirtualTime::DEFAULT_EPOCH;
constexpr double HOUR = 3600;
constexpr int FIRST_SEASON = 1;
/// The first map of the second season, which a player who has finished the first season goes on to.
constexpr int NEXT_SEASON = 2;

template <class T>
bool shows() {
    // There may be no controller early in the launch. That counts as not shown, so the function
    // can be polled from the start.
    const Ref<ScreenController> screens = ScreenController::current();
    return screens && screens->isScreenOfType<T>();
}

// Gives an empty string for a file that cannot be opened.
std::string readAll(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// Both are in seconds on the clock of NOW. The cases without a teaser give teasing as 0.
struct Dates {
    double teasing;
    double start;
};

/// A package whose English game data dates the first map of the main quest's second season.
class DatedPackage : public DamagedPackage {
public:
    // Finds the map to date and collects the first season's records in one pass, then writes the
    // changed data and a digest list to match.
    explicit DatedPackage(Dates dates) {
        const std::filesystem::path original = Driver::defaults().game.packageDir;
        Json data = Json::parse(readAll(original / "classicSyncData" / "en.json"));
        // The maps as the game will hold them.
        Json selected = data;
        // The selection works on a copy. The unselected data is what gets the dates and is written
        // back, so the package still holds all its maps.
        selectMaps(selected);
        // Starts at the largest int so that the first map of the next season is taken, and a later
        // one replaces it only with a lower order.
        int firstOrder = std::numeric_limits<int>::max();
        for (const auto& [id, map] : selected["maps"].items()) {
            if (map["saga_id"] != BoSaga::MAIN_SAGA_ID) {
                continue;
            }
            const std::size_t steps = map["positions"]["steps"].size();
            if (map["season_id"] == FIRST_SEASON) {
                // Each list has one entry per step: a map with 15 steps gets 15 scores, 15 threes
                // for the stars, 15 zeros and 15 ones.
                _finished[id] = {{"score", std::vector<int>(steps, FAST_SCORE)},
                                 {"stars", std::vector<int>(steps, 3)},
                                 {"gridIndexes", std::vector<int>(steps, 0)},
                                 {"stepTries", std::vector<int>(steps, 1)}};
            } else if (map["season_id"] == NEXT_SEASON && map["order"].get<int>() < firstOrder) {
                firstOrder = map["order"].get<int>();
                _datedMapId = std::stoi(id);
            }
        }
        // A reference into the full data, so the two dates are part of what dump() writes below.
        Json& dated = data["maps"][std::to_string(_datedMapId)];
        dated["teasing_date"] = dates.teasing;
        dated["start_date"] = dates.start;
        replace("classicSyncData/en.json", data.dump());
        // A file that the digests do not name loads unchecked.
        std::istringstream digests(readAll(original / "digests"));
        std::string kept;
        for (std::string line; std::getline(digests, line);) {
            // Drops just the entry for the changed file, whose old digest would no longer fit. The
            // other lines are carried over as they are.
            if (!line.ends_with("classicSyncData/en.json")) {
                kept += line + '\n';
            }
        }
        replace("digests", kept);
    }

    /// The saved records of the first season's maps, every step won.
    const Json& finishedSeason() const { return _finished; }
    int datedMapId() const { return _datedMapId; }

private:
    // Keyed by map id, in the form in which land() stores it under "maps".
    Json _finished = Json::object();
    int _datedMapId = 0;
};

struct Case {
    std::string_view name;
    Dates dates;
    /// NaN: never visited, as on every device.
    double lastVisit;
    // The class name of the popup, or empty when neither of the map popups may appear.
    std::string_view expected;
};

class NewEpisodeTest : public Scenario, public testing::WithParamInterface<Case> {
protected:
    /// Launches a player who has finished the first season, and lands where the game last left them.
    void land() {
        // The package depends on the case, so it is built here and kept in the fixture. The
        // options and the save must be in place before launch.
        _package.emplace(GetParam().dates);
        useOptions(_package->options());
        game().put("current", "maps", _package->finishedSeason());
        game().launch();
        ASSERT_TRUE(game().advanceUntil(shows<StartScreen>));
        game().advance(3000);
        // Hides what the start-up brought, so the popups read later come from the landing.
        std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);

        const auto& season = StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID, FIRST_SEASON);
        // The last map of the finished season becomes the current one, which makes the new season
        // the next thing ahead of the player.
        bean<SessionModel>("sessionModel")->setCurrentMap(season.back());
        TutorialState::updatePpTutoStateTo(TutorialState::PP_TUTO_DONE);
        // Has to be set before goToLastPosition, as the landing weighs the map's dates against
        // this visit.
        TamselConfig::instance().setLastVisit(GetParam().lastVisit);
        ASSERT_TRUE(bean<GameController>("gameController")->goToLastPosition());
        ASSERT_TRUE(game().advanceUntil(shows<MapSelectorScreen>));
        game().advance(4000);
    }

    static std::vector<std::string> popups() {
        std::vector<std::string> names;
        for (const Ref<IMessageBox>& popup : MessageBoxManager::instance().displayedMessageBoxes()) {
            names.push_back(popup->className());
        }
        return names;
    }

    std::optional<DatedPackage> _package;
};

TEST_P(NewEpisodeTest, TheLandingAnnouncesAMapThatOpenedOrIsTeasedSinceTheLastVisit) {
    land();
    if (GetParam().expected.empty()) {
        // Both map popups have "ClassicMap" in their class name, so this rules out either one
        // while leaving room for unrelated popups.
        EXPECT_THAT(popups(), testing::Not(testing::Contains(testing::HasSubstr("ClassicMap"))));
        return;
    }
    EXPECT_THAT(popups(), testing::Contains(GetParam().expected));
    if (const char* folder = std::getenv("POPUP_SHOTS")) {
        game().screenshot(std::filesystem::path(folder) / fmt::format("new_episode_{}.png", GetParam().name));
    }
}

// In "opened" the start lies an hour back and the visit two, so the opening falls between visit
// and now. "teased" has its teaser in that gap and its start 36 hours ahead. In
// "openedBeforeTheLastVisit" the order is reversed, and "neverVisited" has a NaN visit, which no
// date compares as later than. The last two expect no popup.
INSTANTIATE_TEST_SUITE_P(
    Dates, NewEpisodeTest,
    testing::Values(Case{"opened", {0, NOW - HOUR}, NOW - 2 * HOUR, "ClassicMapAvailableMessageBox"},
                    Case{"teased", {NOW - HOUR, NOW + 36 * HOUR}, NOW - 2 * HOUR, "ClassicMapEarlyUnlockMessageBox"},
                    Case{"openedBeforeTheLastVisit", {0, NOW - 2 * HOUR}, NOW - HOUR, ""},
                    Case{"neverVisited", {0, NOW - HOUR}, std::numeric_limits<double>::quiet_NaN(), ""}),
    [](const auto& info) { return std::string(info.param.name); });

}
}

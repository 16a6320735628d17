#pragma once

#include "domain/gamedata/StaticData.h"

#include <fmt/format.h>

// What the game needs of its data beyond being able to load it. The checks see the data as the game does.
namespace quarrow::pack {

/// The rules that were found broken.
class Findings {
public:
    /// Gives `holds` back, so that a check can stop where going on makes no sense.
    template <class... Args>
    bool expect(bool holds, fmt::format_string<Args...> rule, Args&&... args) {
        if (!holds) {
            _broken.push_back(fmt::format(rule, std::forward<Args>(args)...));
        }
        return holds;
    }

    const std::vector<std::string>& broken() const { return _broken; }

private:
    std::vector<std::string> _broken;
};

/// The map's steps in playing order, without those that lack a record.
std::vector<Ref<BoStep>> stepsOf(const StaticData& data, const BoMap& map);
/// The steps of all the maps of a quest.
std::vector<Ref<BoStep>> stepsOfQuest(const StaticData& data, int sagaId);

/// Quests, seasons, maps, layouts and steps.
void checkMaps(const StaticData& data, Findings& findings);
/// The steps and grids on which the tutorial and the booster lessons count.
void checkLessons(const StaticData& data, Findings& findings);
/// Every grid record, the pools and the rise in difficulty. Generates grids and draws from the pools.
void checkGrids(StaticData& data, Findings& findings);
/// Global values, items and packs.
void checkGoods(const StaticData& data, Findings& findings);

enum class CheckDepth { WithoutGrids, Full };

/// Loads a game data file in a Runtime of its own and gives the rules it breaks, the game's warnings among them.
std::vector<std::string> checkGameData(const std::string& text, CheckDepth depth);

}

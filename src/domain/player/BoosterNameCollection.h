/*
 * Maps booster ids to a name and to two separate slot orders through one constant table. The
 * lookups share a linear search that returns a placeholder entry for an unknown id, so they need
 * no error path.
 */
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>

namespace quarrow::inline domain {

/// The boosters that the booster panel knows, with their slots on it.
class BoosterNameCollection {
public:
    /// The slot of an id that is not in the table.
    static constexpr int NO_SLOT = std::numeric_limits<int>::max();

    // An empty name marks the placeholder, so a table entry must have a name to be found here.
    static constexpr std::optional<std::string_view> boosterIdToName(int id) {
        const Entry entry = find(id);
        return entry.name.empty() ? std::nullopt : std::optional(entry.name);
    }
    static constexpr int boosterIdToGridDisplayIndex(int id) { return find(id).gridSlot; }
    static constexpr int boosterIdToStartStepDisplayIndex(int id) { return find(id).stepStartSlot; }

private:
    struct Entry {
        int id;
        std::string_view name;
        int gridSlot;
        int stepStartSlot;
    };

    // Ids 74 and 75 share a name, so a name does not identify one id. Id 75 has grid slot 2 but
    // start slot 6.
    static constexpr std::array<Entry, 8> ENTRIES{{
        {13, "freeze_time", 5, 2},
        {15, "health_kit", 4, 0},
        {16, "solver_scatter", 3, 1},
        {74, "solver_line", 6, 3},
        {75, "solver_line", 2, 6},
        {76, "shield", 1, 7},
        {77, "solver_column", 7, 4},
        {78, "solver_square", 8, 5},
    }};

    static constexpr Entry find(int id) {
        for (const Entry& entry : ENTRIES) {
            if (entry.id == id) {
                return entry;
            }
        }
        return {id, {}, NO_SLOT, NO_SLOT};
    }
};

}

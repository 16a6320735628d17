#pragma once

#include "features/tutorial/Mistake.h"

#include <set>
#include <vector>

namespace quarrow::inline domain {
class ReferenceGrid;
class GridClues;
}

namespace quarrow::inline features {

/// A wrong square that a grid script explains, for the listed cells or for any cell. Nothing asks the cases in this
/// edition: the guides explain mistakes with their own layers.
class MistakeCase : public IMistakeCase {
public:
    MistakeCase(std::string message, std::string direction, const std::vector<Point>& cells = {});

    std::optional<Mistake> test(int x, int y, const DataSession& session) override;
    /// Decides the direction of a case without one by line logic over the solution.
    std::optional<Mistake> test(int x, int y, const ReferenceGrid& solution, const GridClues& clues);
    bool isContextual() const override { return !_cells.empty(); }

    const Mistake& mistake() const { return _mistake; }
    int gridSize() const { return _gridSize; }

    /// The message, translated, with the line it speaks of: "column" for a vertical mistake, else "row".
    static std::string getContextualMessage(const Mistake& mistake, const DataSession& session);

private:
    Mistake _mistake;
    /// x + y × 5 for each listed cell.
    std::set<int> _cells;
    int _gridSize = 5;
};

}

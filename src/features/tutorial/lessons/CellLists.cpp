/*
 * Builds cell lists from inclusive ranges and joins them in order.
 */
#include "features/tutorial/lessons/TutorialData.h"

namespace quarrow::inline features {

// Duplicates stay: a row and a column that cross list their shared cell twice.
Cells operator+(Cells first, const Cells& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Cells TutorialData::columns(int minX, int maxX, int minY, int maxY) {
    Cells cells;
    // columns(0, 1, 0, 2) lists column 0 from y 0 to 2, then column 1; a minimum above its maximum
    // gives an empty list.
    for (int x = minX; x <= maxX; ++x) {
        for (int y = minY; y <= maxY; ++y) {
            cells.push_back(cell(x, y));
        }
    }
    return cells;
}

Cells TutorialData::rows(int minY, int maxY, int minX, int maxX) {
    Cells cells;
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            cells.push_back(cell(x, y));
        }
    }
    return cells;
}

}

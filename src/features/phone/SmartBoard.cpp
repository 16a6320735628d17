/*
 * Sizes the cells and clues of the phone's board by overriding the sizing methods of Board. Clue
 * layout runs from clueSize() through clueStep() and slotDistance() to the two clue rectangles, so
 * a change to the size moves every slot. biggerHints() and isSingleLine() choose between the
 * formulas, and nothing is cached here.
 */
#include "features/phone/SmartBoard.h"

#include "domain/tutorial/TutorialGate.h"
#include "lumo/context/ABTestInfo.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/utils/System.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace quarrow::inline features {
namespace {

constexpr double LEAST_SCALE = 1;
constexpr double MOST_SCALE = 1.5;
constexpr double HINT_HACK_SCALE = 1.2;
constexpr int WIDEST_COLUMNS = 7;
constexpr double ROWS_AT_960 = 50.0 / 7;
constexpr int TUTORIAL_MAP_ROOM = 200;
constexpr double BIG_HINT_SIZE = 0.6;
constexpr double BIG_HINT_STEP = 0.64;
constexpr double LEAST_EXTRA = 1.64;
constexpr double SINGLE_GROWTH = 1.2;
constexpr double STEP_OVER_SIZE = 1.2;
constexpr double TALLEST_COLUMN_CLUES = 159;

}

SmartBoard::SmartBoard(const Ref<DataSession>& session, Mode mode) : Board(session, mode) {
    clueFont = "londrina_clue_";
}

double SmartBoard::computeScale(int baseSize) const {
    const int size5 = _grid.size5();
    const int height = settingsContext().VARIABLE_SMART_HEIGHT;
    const int room = TutorialGate::instance().isTutorialMap() ? TUTORIAL_MAP_ROOM : 0;
    // With size5() at 5 and a grid 4 wide and 5 high, the width allows 5 / 4 = 1.25. At the least
    // stage height the rows allow 7.14 / 5 = 1.43, so the scale is 1.25. Wide grids fall below 1
    // and are clamped up to it.
    const double byWidth = double(std::min(WIDEST_COLUMNS, size5)) / _grid.width();
    const double byHeight =
        (std::max(ROWS_AT_960, double(size5)) + double(height - SettingsContext::MIN_SMART_HEIGHT - room) / baseSize) /
        _grid.height();
    const double most = TutorialGate::instance().isSmartTutoStep8HintHack() ? HINT_HACK_SCALE : MOST_SCALE;
    return std::clamp(std::min(byWidth, byHeight), LEAST_SCALE, most);
}

bool SmartBoard::biggerHints() const {
    // On iOS the clues are bigger whatever the test says; elsewhere a missing test means the
    // normal size.
    const auto test = TamselABTests::getAB(TamselABTests::BIGGER_HINTS, true);
    return System::isIOS() || (test && test->boolValue());
}

bool SmartBoard::isSingleLine() const {
    return !_cluesInProgress.empty() ? _cluesInProgress.size() <= 1 : false;
}

int SmartBoard::clueSize() const {
    const double cell = getBlocSize();
    if (!biggerHints()) {
        return toInt32(cell * BASE_CLUE_FACTOR);
    }
    // For a cell of 60 at scale 1, a is 36 and b is 60 * 0.36 * 1.64, cut to 35, so normal lines
    // get 35. A single line takes the larger, 36, capped at 36, and grows by 1.2 to 43.
    const double a = cell * BIG_HINT_SIZE / _blocScale;
    const double b = toInt32(cell * BASE_CLUE_FACTOR * std::max(LEAST_EXTRA, extraClueSizeFactor()));
    if (!isSingleLine()) {
        return toInt32(std::min(a, b));
    }
    // Lines of few clues make b large, but across its line a single clue still has one cell: it grows no larger than
    // where lines hold three clues or more, and keeps off the lines beside it.
    return toInt32(std::min(std::max(a, b), cell * BIG_HINT_SIZE) * SINGLE_GROWTH);
}

int SmartBoard::clueStep() const {
    const double size = clueSize();
    const double a = getBlocSize() * BIG_HINT_STEP / _blocScale;
    if (isSingleLine() && biggerHints()) {
        return toInt32(std::max(size * STEP_OVER_SIZE, a));
    }
    // The cap keeps big clues close together: size 35 asks for 42, but a cell of 60 at scale 1
    // allows 38.4, so the step is 38.
    return toInt32(std::min(size * STEP_OVER_SIZE, a));
}

int SmartBoard::slotDistance(int k) const {
    const int count = cluesSize();
    const double g = biggerHints() ? 1 : 1.3;
    const double shift = count != maxClues() ? count * 0.01 : 0;
    const double spacing = clueStep();
    // Negative, since clues stand left of or above the board, and further out as k grows. With
    // bigger hints, step 38, size 35 and a full count, slot 0 starts 38 + 1.5 units before the
    // edge. Shorter lists move out by a hundredth of a step per clue.
    return toInt32(-spacing * (k + g + shift) - (spacing - clueSize()) / 2);
}

Rect SmartBoard::vClueRect(int column, int k) const {
    return {double(blocPositionX(column)), double(slotDistance(k)), double(getBlocSize()), double(clueStep())};
}

Rect SmartBoard::hClueRect(int row, int k) const {
    return {double(slotDistance(k)), double(blocPositionY(row)), double(clueStep()), double(getBlocSize())};
}

Ref<Sprite> SmartBoard::hCluesToSprite(int row, const std::string& font) {
    return Board::hCluesToSprite(row, font);
}

Ref<Sprite> SmartBoard::vCluesToSprite(int column, const std::string& font) {
    Ref<Sprite> group = Board::vCluesToSprite(column, font);
    if (group && group->height() > TALLEST_COLUMN_CLUES) {
        const double s = TALLEST_COLUMN_CLUES / group->height();
        group->setScale(s);
        // Scaling about the group's origin pulls the column sideways, and this puts its centre
        // back. At height 212 the scale is 0.75; for column 3 and cells of 60, the centre slips
        // from 210 to 157.5, and the shift is 60 * 0.25 * 3.5 = 52.5.
        group->setX(group->x() + getBlocSize() * (1 - s) * (column + 0.5));
    }
    return group;
}

void SmartBoard::drawMarge(int width, int height) {
    for (const auto& [x1, y1, x2, y2] :
         {std::array{-1, -1, width + 1, -1}, std::array{0, -1, 0, height + 1},
          std::array{-1, height, width + 1, height}, std::array{width + 1, -1, width + 1, height + 1}}) {
        _marges.push_back(addChild(BoardLine::create(x1, y1, x2, y2, FRAME_COLOR, 1)));
    }
}

}

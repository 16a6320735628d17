/*
 * Derives one cell size from a texture, places cells and clue numbers by it, converts points to
 * cells, and swaps or tints the clues of a line. construct() settles _blocScale and _blocSize
 * first, because the cell and clue positions are computed from them. Each line then gets a
 * ClueGroups entry, whose sprites are built through overridable hooks with the clues held in
 * _cluesInProgress. Only the normal look starts on the board; the disabled one waits outside it
 * until disableCluesGroup swaps the two. The newest board also publishes its idle registry in a
 * slot shared through Runtime.
 */
#include "features/board/BasicBoard.h"

#include "features/board/GridAssetProvider.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/display/Filters.h"
#include "ui/effects/FxParts.h"
#include "ui/effects/pickups/HighlightFx.h"
#include "ui/resources/Text.h"

#include <cmath>
#include <ranges>

namespace quarrow::inline features {

namespace {

constexpr double HALF_CHAR_SPACING = 0.5;
/// The least room between the two digits of a clue.
constexpr double DIGIT_GAP = 2;
constexpr double MAX_SCALE = 1.5;
// Serves as the pitch ratio where there is no smaller size class. At about 1.57 it exceeds
// MAX_SCALE, so 1.5 is the tighter limit there.
constexpr double SMALLEST_CLASS_RATIO = 55.0 / 35;
/// A single row or column this long speaks for itself through the clues that run along it.
constexpr int MIN_LENGTH_WITHOUT_CLUES = 4;
constexpr Rgb RED = 0xFF0000;

struct CurrentIdleRegistry {
    Ref<IdleRegistry> registry;
};

// One unit less than the texture's width, so at scale 1 and without a gap each such picture
// overlaps the next by one unit.
int pitchOf(int sizeClass) {
    return toInt32(FxParts::texture(GridAssetProvider::sizedName(GridAssetProvider::HIDE, sizeClass))->width() - 1);
}

}

Ref<IdleRegistry> BasicBoard::idleRegistry() {
    return Runtime::get<CurrentIdleRegistry>().registry;
}

void BasicBoard::construct() {
    Sprite::construct();
    const int baseSize = pitchOf(_grid.size5());
    _blocScale = computeScale(baseSize);
    _blocSize = toInt32(baseSize * _blocScale);

    for (int row = 0; row < _grid.height(); ++row) {
        addClueLine(HORIZONTAL, row);
        for (int column = 0; column < _grid.width(); ++column) {
            addChild(createBloc(column, row, _grid.getState(column, row)))
                ->setPosition(blocPositionX(column), blocPositionY(row));
            // One pass over the columns is enough, so the first row adds them. addClueLine
            // appends, hence the ascending order matters.
            if (row == 0) {
                addClueLine(VERTICAL, column);
            }
        }
    }
    // Published last: while the cells are being created, idleRegistry() still answers with what
    // was there before this board.
    Runtime::get<CurrentIdleRegistry>().registry = _ownIdleRegistry = make<IdleRegistry>();
}

void BasicBoard::dispose() {
    Sprite::dispose();
    // The next board is built before this one goes.
    if (idleRegistry() == _ownIdleRegistry) {
        Runtime::get<CurrentIdleRegistry>().registry.reset();
    }
    disposeAndReset(_ownIdleRegistry);
}

// Enlarges a grid that does not fill its size class: 8 by 6 cells in class 10 give 10 / 8 = 1.25.
// The ratio keeps the cells from outgrowing those of the next smaller class.
double BasicBoard::computeScale(int baseSize) const {
    const int sizeClass = _grid.size5();
    const double ratio = sizeClass > 5 ? double(pitchOf(sizeClass - 5)) / baseSize : SMALLEST_CLASS_RATIO;
    return std::min({double(sizeClass) / std::max(_grid.width(), _grid.height()), MAX_SCALE, ratio});
}

// Integer division counts the block gaps already passed. With cells of 20 and gaps of 0 and 2,
// column 7 starts at 20 * 7 + 1 * 2 = 142.
int BasicBoard::blocPositionX(int column) const {
    return (_blocSize + BORDER_1()) * column + column / NB_CASES_BORDER2 * (BORDER_2() - BORDER_1());
}

Point BasicBoard::getBlocFloatingCoordsAtPosition(Point position) const {
    // Half of each gap, truncated to whole units: the shift by which a gap is shared between its neighbours.
    const int halfGap = BORDER_1() / 2;
    const int halfBlockGap = BORDER_2() / 2;
    // Takes out whole blocks first, since their wider gaps break the even pitch. With cells of 20
    // and gaps of 0 and 2 a block spans 102, so 142 leaves 40 after one block and gives 2 + 5 = 7.
    const auto along = [this, block = blocPositionX(NB_CASES_BORDER2), halfGap, halfBlockGap](double distance) {
        const double blocks = std::floor((distance + halfBlockGap) / block);
        return (distance - block * blocks + halfGap) / (_blocSize + BORDER_1()) + NB_CASES_BORDER2 * blocks;
    };
    return {along(position.x), along(position.y)};
}

Point BasicBoard::getBlocCoordsAtPosition(Point position) const {
    const Point cell = getBlocFloatingCoordsAtPosition(position);
    // Rounds down instead of truncating, so that a point just left of or above the board gives -1
    // and not cell 0.
    return {std::floor(cell.x), std::floor(cell.y)};
}

int BasicBoard::clueSize() const {
    return toInt32(GridAssetProvider::cluesSize(_grid.size5()) * _blocScale);
}

int BasicBoard::clueStep() const {
    return toInt32(GridAssetProvider::hClueStep(_grid.size5()) * _blocScale);
}

// Negative, and one step further out for each slot. With a step of 20 and a size of 16, slot 0
// starts at -29 and slot 1 at -49.
double BasicBoard::slotOffset(int k) const {
    return toInt32(-clueStep() * (k + 1.5) + 3 - (clueStep() - clueSize()) / 2.0);
}

Rect BasicBoard::vClueRect(int column, int k) const {
    return {double(blocPositionX(column)), slotOffset(k), double(_blocSize), double(clueStep())};
}

Rect BasicBoard::hClueRect(int row, int k) const {
    return {slotOffset(k), double(blocPositionY(row)), double(clueStep()), double(_blocSize)};
}

// Child k is slot k, because createGridClueGroup adds the clues from the board outwards.
Rect BasicBoard::vClueRectWithoutMargins(int column, int k) const {
    return _columnClues.at(column).normal->childAt(k)->bounds();
}

Rect BasicBoard::hClueRectWithoutMargins(int row, int k) const {
    return _rowClues.at(row).normal->childAt(k)->bounds();
}

int BasicBoard::cluesIndex() const {
    return childIndex(_rowClues.front().normal ? _rowClues.front().normal : _columnClues.front().normal);
}

int BasicBoard::cluesSize() const {
    std::size_t most = 0;
    for (const auto* lines : {&_clues.hClues(), &_clues.vClues()}) {
        for (const LineClues& line : *lines) {
            most = std::max(most, line.size());
        }
    }
    return static_cast<int>(most);
}

// Single cells with gaps of one between them make the most clues: 5 in a line of 9, and also 5 in
// a line of 10.
int BasicBoard::maxClues() const {
    return (std::max(_grid.width(), _grid.height()) + 1) / 2;
}

bool BasicBoard::hideHClues() const {
    return _grid.width() == 1 && _grid.height() >= MIN_LENGTH_WITHOUT_CLUES;
}

bool BasicBoard::hideVClues() const {
    return _grid.height() == 1 && _grid.width() >= MIN_LENGTH_WITHOUT_CLUES;
}

bool BasicBoard::showsClues(Orientation orientation, int index) const {
    const bool isRow = orientation == HORIZONTAL;
    if (isRow ? hideHClues() : hideVClues()) {
        return false;
    }
    for (int i = 0; i < (isRow ? _grid.width() : _grid.height()); ++i) {
        if ((isRow ? _grid.getState(i, index) : _grid.getState(index, i)) != Grid::PRE_FILLED_EMPTY) {
            return true;
        }
    }
    return false;
}

// Appends an entry even for a line without clues, so that an entry's position in its list remains
// the line's index.
void BasicBoard::addClueLine(Orientation orientation, int index) {
    ClueGroups& groups = (orientation == HORIZONTAL ? _rowClues : _columnClues).emplace_back();
    if (!showsClues(orientation, index)) {
        return;
    }
    // Set before build() runs, because the sprite hooks receive only the index and the font. Both
    // looks are made from it.
    _cluesInProgress = _clues.ofLine(index, orientation);
    const auto build = [&](const char* look) {
        const std::string font = clueFont + look + GridAssetProvider::cluesFontSize(clueSize());
        return orientation == HORIZONTAL ? hCluesToSprite(index, font) : vCluesToSprite(index, font);
    };
    groups.normal = addChild(build("normal"));
    groups.disabled = build("disabled");
    _cluesInProgress.clear();
}

Ref<Sprite> BasicBoard::hCluesToSprite(int row, const std::string& font) {
    return createGridClueGroup(font, [&](int k) { return hClueRect(row, k); });
}

Ref<Sprite> BasicBoard::vCluesToSprite(int column, const std::string& font) {
    return createGridClueGroup(font, [&](int k) { return vClueRect(column, k); });
}

Ref<Sprite> BasicBoard::createGridClueGroup(const std::string& font, const std::function<Rect(int)>& slotAt) const {
    auto group = make<Sprite>();
    // A line without any filled run still shows one clue, a 0.
    const LineClues clues = _cluesInProgress.empty() ? LineClues{0} : _cluesInProgress;
    // Slot 0, nearest the board, shows the line's last clue.
    for (const int clue : std::views::reverse(clues)) {
        group->addChild(createClue(clue, font, slotAt(group->numChildren())));
    }
    return group;
}

Ref<Sprite> BasicBoard::createClue(int value, const std::string& font, const Rect& slot) const {
    const auto digit = [&](int shown) {
        return Text::create(font, slot, std::to_string(shown), {.fontSize = clueSize()});
    };
    if (value < 10) {
        return digit(value);
    }
    // With cells of 20 the shift is 3, so a slot at -29 puts the tens at -32 and the units at -26.
    const double shift = _blocSize / 8.0 + HALF_CHAR_SPACING;
    auto pair = make<Sprite>();
    const Ref<Sprite> tens = pair->addChild(digit(value / 10));
    const Ref<Sprite> units = pair->addChild(digit(value % 10));
    tens->setX(toInt32(slot.x - shift));
    units->setX(toInt32(slot.x + shift));
    // Large digits outgrow the fixed spacing, and would overlap: each then moves out by half of what they share.
    if (tens->numChildren() > 0 && units->numChildren() > 0) {
        // If the tens end at -20 and the units begin at -22, they share 4 with the gap included;
        // each moves by 2, which leaves exactly DIGIT_GAP.
        const double shared = tens->bounds().right() + DIGIT_GAP - units->bounds().x;
        if (shared > 0) {
            tens->setX(toInt32(tens->x() - std::ceil(shared / 2)));
            units->setX(toInt32(units->x() + std::ceil(shared / 2)));
        }
    }
    return pair;
}

bool BasicBoard::disableCluesGroup(ClueGroups& groups, bool animate) {
    // The parent test also turns away lines whose clues hideClues() took off.
    if (!groups.normal || groups.normal->parent() != this) {
        return false;
    }
    groups.disabled->removeFromParent();
    groups.disabled->setPosition(groups.normal->position());
    // Goes in while the normal look is still a child, as its index gives the place in the stack.
    addChildAt(groups.disabled, childIndex(groups.normal));
    removeChild(groups.normal);
    if (animate && stage() && parent()->visible()) {
        highlight(*groups.disabled);
    }
    return true;
}

void BasicBoard::highlight(const Sprite& group) {
    for (const auto& child : group.children()) {
        // The first glyph of one digit, or the first text of two.
        if (const auto clue = child.as<Sprite>(); clue->numChildren() > 0) {
            addChild(make<HighlightFx>())->setPosition(clue->matrixTo(*this).apply(clue->childAt(0)->position()));
        }
    }
}

// Only the normal look is tinted; a disabled look shown later keeps its own colours.
void BasicBoard::colorClues(ClueGroups& groups, Rgb color) {
    if (!groups.normal) {
        return;
    }
    groups.normal->setAlpha(1);
    if (color == RED) {
        groups.normal->setFilter(make<ColorMatrixFilter>(ColorMatrix::of({.redOffset = 255})));
    }
}

// Both looks are created together, so a visitor may use the disabled one without testing it.
void BasicBoard::forEachClueLine(const std::function<void(ClueGroups&)>& visit) {
    for (auto* lines : {&_rowClues, &_columnClues}) {
        for (ClueGroups& groups : *lines) {
            if (groups.normal) {
                visit(groups);
            }
        }
    }
}

void BasicBoard::hideClues() {
    forEachClueLine([](ClueGroups& groups) {
        groups.normal->removeFromParent();
        groups.disabled->removeFromParent();
    });
}

}

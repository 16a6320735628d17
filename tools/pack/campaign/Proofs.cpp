/*
 * Paints sheets on which the treasure puzzles or the map layouts can be compared by eye. Each of
 * the two functions sizes a blank sheet for the number of items, then walks the maps with a
 * running place, whose remainder gives the column and whose quotient gives the row. Apart from the
 * blended icons, everything is made of filled rectangles.
 */
#include "pack/campaign/Proofs.h"

#include "domain/puzzle/Grid.h"
#include "pack/campaign/Pictures.h"
#include "pack/campaign/description/MapLayout.h"

#include <array>
#include <ranges>

namespace quarrow::pack {
namespace {

using Rgb = std::array<std::uint8_t, 3>;

constexpr Rgb PAPER{255, 255, 255};
constexpr Rgb PARCHMENT{248, 242, 220};
constexpr Rgb INK{59, 42, 32};
constexpr Rgb GOLD{255, 193, 46};
constexpr Rgb GREEN{76, 184, 72};
constexpr Rgb RED{232, 72, 63};
constexpr Rgb PINK{255, 180, 170};

constexpr int GAP = 8;
constexpr int PUZZLE_SIDE = 120;
constexpr int ICON_SIDE = 40;
constexpr int TREASURES_PER_MAP = 5;
constexpr int PUZZLES_PER_ROW = 2 * TREASURES_PER_MAP;

constexpr int LAYOUT_SHRINK = 4;
constexpr int LAYOUTS_PER_ROW = 7;
constexpr Box SCREEN{0, 0, 1024, 768};
constexpr int DOT_SPACING = 12;

void fill(Image& image, Box box, Rgb colour) {
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            // Replaces rather than blends, so later shapes hide earlier ones.
            std::ranges::copy(colour, image.at(x, y));
            image.at(x, y)[3] = 255;
        }
    }
}

// Rounds the number of rows up: 11 cells at 10 a row need 2 rows.
Image blankSheet(int count, int perRow, int cellWidth, int cellHeight) {
    Image sheet(perRow * cellWidth, (count + perRow - 1) / perRow * cellHeight);
    fill(sheet, {0, 0, sheet.width, sheet.height}, PAPER);
    return sheet;
}

void drawPuzzle(Image& sheet, int left, int top, const ReferenceGrid& puzzle) {
    // A size5() of 15 gives cells of 8 pixels. The division can leave a strip free at the right
    // and bottom: 25 gives 4 pixels, which fill 100 of the 120.
    const int cell = PUZZLE_SIDE / puzzle.size5();
    for (int y = 0; y < puzzle.height(); ++y) {
        for (int x = 0; x < puzzle.width(); ++x) {
            const bool given = Grid::prefillStateFromState(puzzle.getState(x, y)) != 0;
            const Rgb colour = puzzle.isPlain(x, y) ? (given ? RED : INK) : (given ? PINK : PARCHMENT);
            fill(sheet, {left + x * cell, top + y * cell, cell, cell}, colour);
        }
    }
}

void drawLayout(Image& sheet, int left, int top, const MapPlan& map) {
    // Takes a centre and a size in screen pixels and brings both to the scale of the sheet. A path
    // dot of 8 pixels comes out 2 wide.
    const auto mark = [&](Point centre, double width, double height, Rgb colour) {
        const auto shrunk = [](double value) { return static_cast<int>(value) / LAYOUT_SHRINK; };
        fill(sheet,
             {left + shrunk(centre.x - width / 2), top + shrunk(centre.y - height / 2), shrunk(width), shrunk(height)},
             colour);
    };
    const MapLayout layout(map);
    // The order is from back to front, background, tiles, path and then pins, since each fill
    // covers what lies beneath it.
    mark({SCREEN.width / 2.0, (MapLayout::TOP + MapLayout::BOTTOM) / 2}, SCREEN.width,
         MapLayout::BOTTOM - MapLayout::TOP, PARCHMENT);
    for (const MapLayout::Tile& tile : layout.tiles) {
        mark(tile.centre(), MapLayout::TILE_SIDE, MapLayout::TILE_SIDE, PINK);
    }
    for (const BezierCurve& curve : layout.legs | std::views::join) {
        for (const Point dot : curve.getPoints(DOT_SPACING)) {
            mark(dot, GAP, GAP, INK);
        }
    }
    for (std::size_t step = 0; step < layout.pins.size(); ++step) {
        const double side = 2 * MapLayout::PIN_RADIUS;
        // Pins and steps are matched by index, so there must be a step for each pin.
        mark(layout.pins[step], side, side, map.steps[step].hasTreasure() ? GOLD : GREEN);
    }
}

}

Image proofOfPictures(const Campaign& campaign, const Illustrations& illustrations, std::size_t firstMap,
                      std::size_t count) {
    constexpr int WIDTH = ICON_SIDE + PUZZLE_SIDE + GAP;
    constexpr int HEIGHT = PUZZLE_SIDE + GAP;
    // Reserves room for five treasures a map, even when fewer than `count` maps are left from
    // firstMap on; unused places stay blank.
    Image sheet = blankSheet(static_cast<int>(count) * TREASURES_PER_MAP, PUZZLES_PER_ROW, WIDTH, HEIGHT);
    int place = 0;
    for (const MapPlan& map : campaign.maps | std::views::drop(firstMap) | std::views::take(count)) {
        // The cap keeps the puzzles within the places reserved above.
        for (const Treasure& treasure : map.treasures | std::views::take(TREASURES_PER_MAP)) {
            const int left = place % PUZZLES_PER_ROW * WIDTH;
            // The place moves on only after `left` has been worked out from it, so both
            // coordinates belong to the same cell.
            const int top = place++ / PUZZLES_PER_ROW * HEIGHT;
            sheet.blend(illustrations.rasterise(treasure.illustration, ICON_SIDE, ICON_SIDE), left, top);
            drawPuzzle(sheet, left + ICON_SIDE, top, treasurePuzzle(campaign, illustrations, map, treasure));
        }
    }
    return sheet;
}

Image proofOfLayouts(const Campaign& campaign) {
    // Columns are 1024 / 4 + 8 = 264 pixels apart, of which a map takes 256.
    constexpr int WIDTH = SCREEN.width / LAYOUT_SHRINK + GAP;
    constexpr int HEIGHT = SCREEN.height / LAYOUT_SHRINK;
    Image sheet = blankSheet(static_cast<int>(campaign.maps.size()), LAYOUTS_PER_ROW, WIDTH, HEIGHT);
    for (int place = 0; const MapPlan& map : campaign.maps) {
        drawLayout(sheet, place % LAYOUTS_PER_ROW * WIDTH, place / LAYOUTS_PER_ROW * HEIGHT, map);
        ++place;
    }
    return sheet;
}

}

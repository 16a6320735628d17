#include "pack/campaign/Pictures.h"

#include "domain/puzzle/Solver.h"

#include <algorithm>
#include <array>

namespace quarrow::pack {
namespace {

constexpr CellCode GIVEN_PLAIN = Grid::PRE_FILLED_PLAIN | Grid::PLAIN;
constexpr CellCode GIVEN_EMPTY = Grid::PRE_FILLED_EMPTY;

constexpr int RASTER_SIDE = 192;
constexpr int SAMPLES_PER_SIDE = 6;
constexpr int SAMPLES_PER_CELL = SAMPLES_PER_SIDE * SAMPLES_PER_SIDE;
constexpr int OPAQUE = 128;
/// The share of a cell that the illustration must cover, and the shares that must contrast to hollow it out.
constexpr double MIN_COVER = 0.5;
constexpr double MIN_CONTRAST_SHARE = 0.42;
constexpr double MIN_DETAIL_SHARE = 0.1;
/// Colours further apart than this, summed over the channels, are told apart.
constexpr int COLOUR_DISTANCE = 90;

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;

    static Colour of(const std::uint8_t* premultiplied) {
        const auto straight = [&](int channel) { return premultiplied[channel] * 255 / premultiplied[3]; };
        return {straight(0), straight(1), straight(2)};
    }

    int distanceTo(Colour other) const {
        return std::abs(red - other.red) + std::abs(green - other.green) + std::abs(blue - other.blue);
    }
    int brightness() const { return 3 * red + 6 * green + blue; }
    auto operator<=>(const Colour&) const = default;
};

/// The colours of the opaque samples in each cell of a grid laid over an illustration's ink.
struct Mosaic {
    int width = 0;
    int height = 0;
    std::vector<std::vector<Colour>> cells;

    Mosaic(const Image& image, int side) {
        const Box ink = image.inkBounds();
        const double cell = static_cast<double>(std::max(ink.width, ink.height)) / side;
        width = std::max(1, static_cast<int>(std::lround(ink.width / cell)));
        height = std::max(1, static_cast<int>(std::lround(ink.height / cell)));
        cells.resize(static_cast<std::size_t>(width * height));
        for (int y = 0; y < height * SAMPLES_PER_SIDE; ++y) {
            for (int x = 0; x < width * SAMPLES_PER_SIDE; ++x) {
                const std::uint8_t* pixel =
                    image.at(ink.x + (2 * x + 1) * ink.width / (2 * width * SAMPLES_PER_SIDE),
                             ink.y + (2 * y + 1) * ink.height / (2 * height * SAMPLES_PER_SIDE));
                if (pixel[3] >= OPAQUE) {
                    cells[indexOf(x / SAMPLES_PER_SIDE, y / SAMPLES_PER_SIDE)].push_back(Colour::of(pixel));
                }
            }
        }
    }

    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(x + y * width); }

    bool covers(int x, int y) const {
        return x >= 0 && x < width && y >= 0 && y < height &&
               static_cast<double>(cells[indexOf(x, y)].size()) >= MIN_COVER * SAMPLES_PER_CELL;
    }

    bool isInner(int x, int y) const {
        return covers(x - 1, y) && covers(x + 1, y) && covers(x, y - 1) && covers(x, y + 1);
    }

    std::map<Colour, int> palette() const {
        std::map<Colour, int> counts;
        for (const auto& cell : cells) {
            for (const Colour colour : cell) {
                ++counts[colour];
            }
        }
        return counts;
    }
};

/// The brightness that best splits the palette in two: the one with the most variance between the halves.
int splittingBrightness(const std::map<Colour, int>& palette) {
    std::map<int, double> counts;
    double total = 0;
    double totalSum = 0;
    for (const auto& [colour, count] : palette) {
        counts[colour.brightness()] += count;
        total += count;
        totalSum += colour.brightness() * count;
    }
    std::pair<double, int> best;
    double dark = 0;
    double darkSum = 0;
    for (const auto& [brightness, count] : counts) {
        dark += count;
        darkSum += brightness * count;
        if (dark < total) {
            const double gap = darkSum / dark - (totalSum - darkSum) / (total - dark);
            best = std::max(best, {dark * (total - dark) * gap * gap, brightness});
        }
    }
    return best.second;
}

/// Which colours are left empty inside the outline.
std::function<bool(Colour)> hollowColours(const Mosaic& mosaic, TraceStyle style) {
    const auto palette = mosaic.palette();
    if (style == TraceStyle::Solid || palette.empty()) {
        return [](Colour) { return false; };
    }
    if (style == TraceStyle::Colours) {
        const Colour main =
            std::ranges::max_element(palette, {}, [](const auto& entry) { return entry.second; })->first;
        return [main](Colour colour) { return colour.distanceTo(main) > COLOUR_DISTANCE; };
    }
    return [split = splittingBrightness(palette), style](Colour colour) {
        return (colour.brightness() > split) == (style == TraceStyle::Dark);
    };
}

/// For each cell, the share of its colours that are to be left empty.
std::vector<double> contrastShares(const Mosaic& mosaic, const std::function<bool(Colour)>& contrasts) {
    std::vector<double> shares;
    for (const std::vector<Colour>& colours : mosaic.cells) {
        shares.push_back(static_cast<double>(std::ranges::count_if(colours, contrasts)) / SAMPLES_PER_CELL);
    }
    return shares;
}

/// A detail smaller than a cell, such as an eye, still gets the one cell that holds most of it.
bool isHollow(const Mosaic& mosaic, const std::vector<double>& contrast, int x, int y) {
    if (!mosaic.isInner(x, y)) {
        return false;
    }
    const std::size_t own = mosaic.indexOf(x, y);
    bool holdsMost = true;
    for (int row = y - 1; row <= y + 1; ++row) {
        for (int column = x - 1; column <= x + 1; ++column) {
            holdsMost = holdsMost && contrast[mosaic.indexOf(column, row)] <= contrast[own];
        }
    }
    return contrast[own] >= (holdsMost ? MIN_DETAIL_SHARE : MIN_CONTRAST_SHARE);
}

ReferenceGrid withoutBlankEdges(const ReferenceGrid& picture) {
    const GridClues clues(picture);
    const auto inked = [](const std::vector<LineClues>& lines) {
        const auto first = std::ranges::find_if_not(lines, &LineClues::empty);
        const auto last = std::find_if_not(lines.rbegin(), lines.rend(), std::mem_fn(&LineClues::empty));
        return std::pair(static_cast<int>(first - lines.begin()), static_cast<int>(lines.rend() - last) - 1);
    };
    const auto [left, right] = inked(clues.vClues());
    const auto [top, bottom] = inked(clues.hClues());
    return picture.crop(left, top, right, bottom);
}

Grid solved(const ReferenceGrid& solution) {
    Grid grid = solution.workingGrid();
    Solver::solve(grid, GridClues(solution));
    return grid;
}

/// The undecided cell whose value lets line logic get furthest.
int mostHelpfulCell(const ReferenceGrid& solution, const Grid& known) {
    const GridClues clues(solution);
    std::pair best{known.statesCount() + 1, 0};
    for (int index = 0; index < known.statesCount(); ++index) {
        if (known.getStateAtIndex(index) == Grid::UNKNOWN) {
            Grid trial = known;
            trial.setStateAtIndex(index, solution.getStateAtIndex(index));
            best = std::min(best, {Solver::solve(trial, clues).remaining, index});
        }
    }
    return best.second;
}

}

ReferenceGrid gridOf(const Drawing& drawing) {
    std::vector<CellCode> states;
    for (const std::string& row : drawing.rows) {
        for (const char cell : row) {
            states.push_back(
                std::array{Grid::EMPTY, Grid::PLAIN, GIVEN_PLAIN, GIVEN_EMPTY}.at(std::string_view(".XO-").find(cell)));
        }
    }
    return {static_cast<int>(drawing.rows.front().size()), static_cast<int>(drawing.rows.size()), std::move(states)};
}

ReferenceGrid trace(const Illustrations& illustrations, const std::string& name, int side, TraceStyle style) {
    const Mosaic mosaic(illustrations.rasterise(name, RASTER_SIDE, RASTER_SIDE), side);
    const std::vector<double> contrast = contrastShares(mosaic, hollowColours(mosaic, style));
    Grid grid(mosaic.width, mosaic.height);
    for (int y = 0; y < mosaic.height; ++y) {
        for (int x = 0; x < mosaic.width; ++x) {
            if (mosaic.covers(x, y) && !isHollow(mosaic, contrast, x, y)) {
                grid.setState(x, y, Grid::PLAIN);
            }
        }
    }
    return withoutBlankEdges(grid);
}

int undecidedCells(const ReferenceGrid& solution) {
    return solved(solution).countBlocs(Grid::UNKNOWN);
}

ReferenceGrid withGivens(const ReferenceGrid& picture) {
    Grid puzzle = picture.cloneAsGrid();
    for (Grid known = solved(puzzle); known.countBlocs(Grid::UNKNOWN) > 0; known = solved(puzzle)) {
        const int index = mostHelpfulCell(puzzle, known);
        puzzle.setStateAtIndex(index, Grid::isPlain(puzzle.getStateAtIndex(index)) ? GIVEN_PLAIN : GIVEN_EMPTY);
    }
    return puzzle.clone();
}

ReferenceGrid framed(const ReferenceGrid& picture, int side) {
    Grid frame(side, side, std::vector(static_cast<std::size_t>(side * side), GIVEN_EMPTY));
    const int left = (side - picture.width()) / 2;
    const int top = (side - picture.height()) / 2;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            frame.setState(left + x, top + y, picture.getState(x, y));
        }
    }
    return frame.clone();
}

ReferenceGrid treasurePuzzle(const Campaign& campaign, const Illustrations& illustrations, const MapPlan& map,
                             const Treasure& treasure) {
    return blaming(treasure.where, [&] {
        const auto drawn = campaign.pictures.find(treasure.illustration);
        const int side = map.sizes[GridPlan::Picture].width;
        return withGivens(drawn != campaign.pictures.end()
                              ? gridOf(drawn->second)
                              : trace(illustrations, treasure.illustration, side, treasure.style));
    });
}

}

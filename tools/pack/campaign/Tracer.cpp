/*
 * Turns an illustration into a picture of filled and empty cells. The image is rasterised, a
 * Mosaic reduces it to one colour a cell or none outside the shape, and hollowRule supplies the
 * test for which cells to leave empty. That test is put to inner cells only, so the outline stays
 * filled whatever the style. Blank rows and columns at the edges are cut off last, so the result
 * can be smaller than the side asked for.
 */
#include "pack/campaign/Tracer.h"

#include "domain/puzzle/Grid.h"
#include "domain/puzzle/GridClues.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <ranges>

namespace quarrow::pack {
namespace {

constexpr int RASTER_SIDE = 240;
constexpr int SAMPLES_PER_SIDE = 6;
constexpr int OPAQUE = 128;
/// Of a cell's 36 samples: how many the shape has to cover, and how many make a detail such as an eye.
constexpr int MIN_COVER = 17;
constexpr int MIN_DETAIL = 5;
/// Colours further apart than this, summed over the channels, are told apart.
constexpr int COLOUR_DISTANCE = 70;

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;

    // Undoes the multiplication by alpha: a channel of 64 at alpha 128 becomes 64 * 255 / 128 =
    // 127. Alpha must not be 0, which sample() ensures by testing against OPAQUE first.
    static Colour of(const std::uint8_t* premultiplied) {
        const auto straight = [&](int channel) { return premultiplied[channel] * 255 / premultiplied[3]; };
        return {straight(0), straight(1), straight(2)};
    }

    bool contrastsWith(Colour other) const {
        return std::abs(red - other.red) + std::abs(green - other.green) + std::abs(blue - other.blue) >
               COLOUR_DISTANCE;
    }
    // Weighted towards green, to which the eye is most sensitive; the result runs from 0 to 2550.
    int brightness() const { return 3 * red + 6 * green + blue; }
    // Palette needs an order for its keys, and the same order settles ties between equally common
    // colours.
    auto operator<=>(const Colour&) const = default;
};

/// How often each colour occurs.
using Palette = std::map<Colour, int>;

// On a tie the smallest colour wins, being the first in map order. The palette must not be empty.
Colour commonest(const Palette& palette) {
    return std::ranges::max_element(palette, {}, &Palette::value_type::second)->first;
}

struct Cell {
    int x;
    int y;
};

/// An illustration reduced to one colour a cell.
class Mosaic {
public:
    Mosaic(const Image& image, int side) {
        const Box ink = image.inkBounds();
        // The longer side of the inked part gets `side` cells, and the other as many as keep the
        // cells nearly square: 200x90 pixels at side 20 give cells of 10 pixels and a mosaic of
        // 20x9.
        const double cellSize = static_cast<double>(std::max(ink.width, ink.height)) / side;
        _width = std::max(1, static_cast<int>(std::lround(ink.width / cellSize)));
        _height = std::max(1, static_cast<int>(std::lround(ink.height / cellSize)));
        // cells() runs row by row, the order that indexOf() expects, so both vectors can be filled
        // by appending. The width and height have to be set before this.
        for (const Cell cell : cells()) {
            const Palette& samples = _samples.emplace_back(sample(image, ink, cell));
            const auto counts = samples | std::views::values;
            // All colours count together towards the cover, so a cell of many colours is inside
            // the shape too. The threshold also keeps an empty palette away from commonest().
            const bool covered = std::accumulate(counts.begin(), counts.end(), 0) >= MIN_COVER;
            _colours.push_back(covered ? std::optional(commonest(samples)) : std::nullopt);
        }
        // Has to wait until each cell has its colour, because it compares neighbours.
        keepDetails();
    }

    int width() const { return _width; }
    int height() const { return _height; }

    std::vector<Cell> cells() const {
        const int count = _width * _height;
        std::vector<Cell> all;
        all.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index) {
            all.push_back({index % _width, index / _width});
        }
        return all;
    }

    /// Nothing outside the shape.
    std::optional<Colour> at(Cell cell) const {
        // A place beyond the edge counts as outside the shape, so neighbours can be asked for
        // without a range check, and a cell on the border is never inner.
        const bool inside = cell.x >= 0 && cell.x < _width && cell.y >= 0 && cell.y < _height;
        return inside ? _colours[indexOf(cell)] : std::nullopt;
    }

    std::array<std::optional<Colour>, 4> beside(Cell cell) const {
        const auto [x, y] = cell;
        return {at({x - 1, y}), at({x + 1, y}), at({x, y - 1}), at({x, y + 1})};
    }

    bool isInner(Cell cell) const {
        return at(cell) && std::ranges::all_of(beside(cell), &std::optional<Colour>::has_value);
    }

    // Counts cells rather than samples, and includes the details that were put in.
    Palette palette() const {
        Palette counts;
        for (const std::optional<Colour>& colour : _colours) {
            if (colour) {
                ++counts[*colour];
            }
        }
        return counts;
    }

private:
    std::size_t indexOf(Cell cell) const {
        return static_cast<std::size_t>(cell.x) + static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(_width);
    }

    Palette sample(const Image& image, const Box& ink, Cell cell) const {
        // Finds the pixel under the middle of a sample, doubling both parts of the fraction to
        // stay in integers. For 20 cells over 200 pixels, sample 0 reads pixel 0, sample 1 reads
        // pixel 2 and the last, 119, reads pixel 199, so none falls beyond the ink.
        const auto centreOf = [](int sample, int cells, int pixels) {
            return (2 * sample + 1) * pixels / (2 * cells * SAMPLES_PER_SIDE);
        };
        Palette samples;
        for (int i = 0; i < SAMPLES_PER_SIDE * SAMPLES_PER_SIDE; ++i) {
            const std::uint8_t* pixel =
                image.at(ink.x + centreOf(cell.x * SAMPLES_PER_SIDE + i % SAMPLES_PER_SIDE, _width, ink.width),
                         ink.y + centreOf(cell.y * SAMPLES_PER_SIDE + i / SAMPLES_PER_SIDE, _height, ink.height));
            if (pixel[3] >= OPAQUE) {
                ++samples[Colour::of(pixel)];
            }
        }
        return samples;
    }

    // Looks at the cell itself and its eight neighbours, and treats colours that do not contrast
    // as the same.
    bool shownAround(Cell cell, Colour colour) const {
        for (int i = 0; i < 9; ++i) {
            const auto shown = at({cell.x - 1 + i % 3, cell.y - 1 + i / 3});
            if (shown && !shown->contrastsWith(colour)) {
                return true;
            }
        }
        return false;
    }

    /// A colour that prevails nowhere nearby still gets the cell that holds most of it.
    void keepDetails() {
        std::vector<std::tuple<int, Cell, Colour>> details;
        for (const Cell cell : cells()) {
            for (const auto& [colour, count] : _samples[indexOf(cell)]) {
                // Cells on the outline are passed over and keep the colour that prevails in them.
                if (count >= MIN_DETAIL && isInner(cell)) {
                    details.emplace_back(count, cell, colour);
                }
            }
        }
        // Strongest first. Equal counts stay in reading order, which makes the outcome
        // predictable.
        std::ranges::stable_sort(details, std::greater(), [](const auto& detail) { return std::get<int>(detail); });
        for (const auto& [count, cell, colour] : details) {
            // Asked afresh for each detail, so once a cell shows an eye, neighbours with fewer
            // samples of that colour are passed over.
            if (!shownAround(cell, colour)) {
                _colours[indexOf(cell)] = colour;
            }
        }
    }

    int _width = 0;
    int _height = 0;
    std::vector<Palette> _samples;
    std::vector<std::optional<Colour>> _colours;
};

/// The brightness that best splits the palette in two: the one with the most variance between the halves.
int splittingBrightness(const Palette& palette) {
    std::map<int, double> counts;
    double total = 0;
    double totalSum = 0;
    for (const auto& [colour, count] : palette) {
        // Colours of equal brightness share an entry, since no threshold can part them.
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
        // The last brightness would leave the bright half empty and divide by zero. With 3 cells
        // at 100 and 1 at 900, the split after 100 scores 3 * 1 * 800 * 800, and 100 is returned:
        // the highest brightness of the dark half. A palette of one brightness gives 0.
        if (dark < total) {
            const double gap = darkSum / dark - (totalSum - darkSum) / (total - dark);
            best = std::max(best, {dark * (total - dark) * gap * gap, brightness});
        }
    }
    return best.second;
}

/// Which of the cells inside the outline stay empty.
std::function<bool(Cell)> hollowRule(const Mosaic& mosaic, TraceStyle style) {
    const Palette palette = mosaic.palette();
    if (style == TraceStyle::Solid || palette.empty()) {
        return [](Cell) { return false; };
    }
    if (style == TraceStyle::Main) {
        // The rules hold the mosaic by reference, so it has to outlive them. They also read
        // colours without testing for one, which is why they may be asked about inner cells only.
        return [&mosaic, main = commonest(palette)](Cell cell) { return mosaic.at(cell)->contrastsWith(main); };
    }
    if (style == TraceStyle::Seams) {
        return [&mosaic, palette](Cell cell) {
            const Colour own = *mosaic.at(cell);
            return std::ranges::any_of(mosaic.beside(cell), [&](const std::optional<Colour>& other) {
                // Of two contrasting neighbours the rarer colour gives way, or the smaller one if
                // both are equally common, so a seam is hollowed on one side only. With 12 red
                // cells beside 40 blue ones, the red ones that touch blue go empty.
                return own.contrastsWith(*other) &&
                       std::tie(palette.at(own), own) < std::tie(palette.at(*other), *other);
            });
        };
    }
    return [&mosaic, split = splittingBrightness(palette), style](Cell cell) {
        // Dark empties the cells brighter than the split and keeps the rest; the remaining style
        // does the reverse.
        return (mosaic.at(cell)->brightness() > split) == (style == TraceStyle::Dark);
    };
}

ReferenceGrid withoutBlankEdges(const ReferenceGrid& picture) {
    const GridClues clues(picture);
    const auto inked = [](const std::vector<LineClues>& lines) {
        const auto first = std::ranges::find_if_not(lines, &LineClues::empty);
        // The search from the back has to be turned into an index from the front: if the last of
        // ten lines with clues is at index 7, rend() - last is 8 and the result 7. Blank lines
        // between the first and the last stay.
        const auto last = std::find_if_not(lines.rbegin(), lines.rend(), std::mem_fn(&LineClues::empty));
        return std::pair(static_cast<int>(first - lines.begin()), static_cast<int>(lines.rend() - last) - 1);
    };
    const auto [left, right] = inked(clues.vClues());
    const auto [top, bottom] = inked(clues.hClues());
    return picture.crop(left, top, right, bottom);
}

}

ReferenceGrid trace(const Illustrations& illustrations, const std::string& name, int side, TraceStyle style) {
    const Mosaic mosaic(illustrations.rasterise(name, RASTER_SIDE, RASTER_SIDE), side);
    const auto isHollow = hollowRule(mosaic, style);
    Grid grid(mosaic.width(), mosaic.height());
    for (const Cell cell : mosaic.cells()) {
        if (mosaic.at(cell) && !(mosaic.isInner(cell) && isHollow(cell))) {
            grid.setState(cell.x, cell.y, Grid::PLAIN);
        }
    }
    return withoutBlankEdges(grid);
}

}

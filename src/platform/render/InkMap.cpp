#include "platform/render/InkMap.h"

#include "platform/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quarrow::inline platform {
namespace {

/// The side of the frame's squares in which the damage of a picture's ink is counted.
constexpr int SQUARE = 8;
/// The share of a quad's area past which its ink counts as all of it.
constexpr double MOSTLY_INKED = 0.75;

/// A run of marked cells in a row, grown down over the rows below that have the same run: its first column and the
/// one past its last, its first row and the one past its last.
struct CellBlock {
    int first = 0;
    int end = 0;
    int top = 0;
    int bottom = 0;
};

/// Visits the blocks of the cells marked inside the columns and rows given, which cover them without overlapping.
template <class Marked, class Visit>
void forEachBlock(std::pair<int, int> columns, std::pair<int, int> rows, Marked marked, Visit visit) {
    std::vector<CellBlock> open;
    std::vector<CellBlock> next;
    for (int row = rows.first; row <= rows.second; ++row) {
        next.clear();
        for (int column = columns.first; row < rows.second && column < columns.second;) {
            if (!marked(column, row)) {
                ++column;
                continue;
            }
            CellBlock run{column, column, row, row + 1};
            while (run.end < columns.second && marked(run.end, row)) {
                ++run.end;
            }
            column = run.end;
            next.push_back(run);
        }
        for (const CellBlock& block : open) {
            const auto same = std::ranges::find_if(
                next, [&](const CellBlock& run) { return run.first == block.first && run.end == block.end; });
            if (same != next.end()) {
                same->top = block.top;
            } else {
                visit(block);
            }
        }
        std::swap(open, next);
    }
}

int squareAt(int pixel) {
    return pixel >= 0 ? pixel / SQUARE : -((SQUARE - 1 - pixel) / SQUARE);
}

/// The squares of the frame that an area's pixels touch, each marked once something reaches it.
class Squares {
public:
    explicit Squares(const PixelRect& area)
        : _first{squareAt(area.left), squareAt(area.top)},
          _end{squareAt(area.right - 1) + 1, squareAt(area.bottom - 1) + 1},
          _marked(std::size_t(std::max(0, _end.first - _first.first)) *
                  std::size_t(std::max(0, _end.second - _first.second))) {}

    void mark(const PixelRect& part) {
        if (part.isEmpty()) {
            return;
        }
        for (int row = squareAt(part.top); row <= squareAt(part.bottom - 1); ++row) {
            for (int column = squareAt(part.left); column <= squareAt(part.right - 1); ++column) {
                _marked[indexOf(column, row)] = 1;
            }
        }
    }

    /// Visits the marked squares as a few rectangles that neither overlap nor leave a gap.
    template <class Visit>
    void forEachBlock(Visit visit) const {
        platform::forEachBlock(
            {_first.first, _end.first}, {_first.second, _end.second},
            [&](int column, int row) { return _marked[indexOf(column, row)] != 0; },
            [&](const CellBlock& block) {
                visit(PixelRect{block.first * SQUARE, block.top * SQUARE, block.end * SQUARE, block.bottom * SQUARE});
            });
    }

private:
    std::size_t indexOf(int column, int row) const {
        return std::size_t(row - _first.second) * std::size_t(_end.first - _first.first) +
               std::size_t(column - _first.first);
    }

    std::pair<int, int> _first;
    std::pair<int, int> _end;
    std::vector<std::uint8_t> _marked;
};

/// How one axis of a quad's box maps the picture's texels onto the frame's pixels.
class Axis {
public:
    Axis(float near, float far, float from, float to, int texels)
        : _near(near), _far(far), _from(double(from) * texels), _to(double(to) * texels), _texels(texels) {}

    /// The cells that the quad's samples reach, from the first up to the one past the last.
    std::pair<int, int> cells() const {
        const auto [low, high] = std::minmax(_from, _to);
        const auto cell = [](double texel) { return int(std::floor(texel / InkMap::CELL)); };
        const int count = (_texels + InkMap::CELL - 1) / InkMap::CELL;
        return {std::clamp(cell(low - 1), 0, count), std::clamp(cell(high + 1) + 1, 0, count)};
    }

    /// The pixels whose samples can reach the texels of these cells. A sample smoothed between texels reaches half a
    /// texel beyond its own; beyond the picture's edges each sample takes the edge's texel; a pixel more on each side
    /// keeps the rounding of the rasteriser in.
    std::pair<int, int> pixels(int firstCell, int endCell) const {
        constexpr double ALL = 1 << 24;
        const int firstTexel = firstCell * InkMap::CELL;
        const int endTexel = std::min(endCell * InkMap::CELL, _texels);
        if (std::abs(_to - _from) < 1e-6) {
            return {-int(ALL), int(ALL)};
        }
        const auto at = [&](double texel) { return _near + (texel - _from) / (_to - _from) * (_far - _near); };
        // Whether the pixels run the way of the texels, as they do unless the quad mirrors its picture.
        const bool rising = (_to > _from) == (_far > _near);
        const double one = firstTexel == 0 ? (rising ? -ALL : ALL) : at(firstTexel - 1);
        const double other = endTexel == _texels ? (rising ? ALL : -ALL) : at(endTexel + 1);
        const auto [low, high] = std::minmax(one, other);
        return {toPixel(std::floor(low)) - 1, toPixel(std::ceil(high)) + 1};
    }

private:
    double _near;
    double _far;
    double _from;
    double _to;
    int _texels;
};

}

InkMap::InkMap(int width, int height)
    : _width(width),
      _height(height),
      _columns((width + CELL - 1) / CELL),
      _rows((height + CELL - 1) / CELL),
      _cells(std::size_t(_columns) * std::size_t(_rows)) {}

std::shared_ptr<const InkMap> InkMap::of(const Pixels& pixels) {
    auto map = std::shared_ptr<InkMap>(new InkMap(pixels.width, pixels.height));
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = &pixels.rgba[pixels.offsetOf(0, y)];
        std::uint8_t* cells = &map->_cells[std::size_t(y / CELL) * std::size_t(map->_columns)];
        for (int x = 0; x < pixels.width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + Pixels::BYTES_PER_PIXEL * std::size_t(x), sizeof pixel);
            cells[x / CELL] |= pixel != 0 ? 1 : 0;
        }
    }
    const bool hasBlankCells = std::ranges::find(map->_cells, 0) != map->_cells.end();
    return hasBlankCells ? map : nullptr;
}

void InkMap::addInked(const UprightPlacement& placement, const PixelRect& area, Damage& damage) const {
    const Axis across(placement.left, placement.right, placement.fromU, placement.toU, _width);
    const Axis down(placement.top, placement.bottom, placement.fromV, placement.toV, _height);
    Squares reached(area);
    forEachBlock(
        across.cells(), down.cells(), [&](int column, int row) { return inked(column, row); },
        [&](const CellBlock& block) {
            const auto [left, right] = across.pixels(block.first, block.end);
            const auto [top, bottom] = down.pixels(block.top, block.bottom);
            reached.mark(PixelRect{left, top, right, bottom}.intersection(area));
        });
    std::vector<PixelRect> blocks;
    std::int64_t inked = 0;
    reached.forEachBlock([&](const PixelRect& block) {
        blocks.push_back(block.intersection(area));
        inked += blocks.back().area();
    });
    // A picture inked nearly all over is drawn again whole: the few pixels that its blocks leave out cost less than the
    // calls that each block takes.
    if (double(inked) >= MOSTLY_INKED * double(area.area())) {
        damage.add(area);
        return;
    }
    for (const PixelRect& block : blocks) {
        damage.add(block);
    }
}

}

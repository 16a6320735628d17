/*
 * Assembles what surrounds the board: nested frame rings, the glow and the lines between clues.
 * The board's offset is computed from the finished frame, while the glow and clue lines read the
 * board's position, so the board must be placed before they are made.
 */
#include "features/board/GridFrame.h"

#include "features/board/GridAssetProvider.h"
#include "ui/effects/FxParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace quarrow::inline features {

namespace {

// Indexed by size class; 15 and 20 share a position because they share a frame.
constexpr std::array<Point, 4> POSITIONS{{{386, 226}, {316, 145}, {259, 96}, {259, 96}}};
constexpr int LARGEST_FRAME = 15;
constexpr double FRAME_PADDING = 7;

Ref<Texture> clueLineTexture(Orientation orientation, bool bold, int sizeClass) {
    const std::string stem =
        std::string("icon_clues_lines_") + (orientation == VERTICAL ? "v_" : "h_") + (bold ? "b" : "s");
    return FxParts::texture(GridAssetProvider::sizedName(stem, sizeClass));
}

}

Point GridFrame::positionOf(int sizeClass) {
    return POSITIONS.at(sizeClassIndex(sizeClass));
}

Ref<Sprite> GridFrame::create(int sizeClass) {
    auto frame = GridAssetProvider::createGridFrameAt(5);
    // Class 15 nests three frames, 5, 10 and 15; class 20 stops at the same ring.
    for (int size = 10; size <= std::min(sizeClass, LARGEST_FRAME); size += 5) {
        const auto ring = GridAssetProvider::createGridFrameAt(size);
        // Half the growth on each axis: a ring of 160 around a frame of 100 shifts the inside by
        // 30. The shift comes before the ring is added, or the ring would move too.
        const Point shift = Point{ring->width() - frame->width(), ring->height() - frame->height()} / 2;
        for (const auto& inner : frame->children()) {
            inner->moveBy(shift.x, shift.y);
        }
        frame->addChild(ring);
    }
    return frame;
}

Point GridFrame::boardOffsetIn(const DisplayObject& frame, Board& board, int sizeClass) {
    // A grid without one set of clues and under 5 cells on its shorter side reserves no room for
    // clue lines.
    const bool isStrip = (board.hideHClues() || board.hideVClues()) && std::min(board.nbColumns(), board.nbRows()) < 5;
    const Point margins = isStrip ? Point{}
                                  : Point{clueLineTexture(HORIZONTAL, false, sizeClass)->width(),
                                          clueLineTexture(VERTICAL, false, sizeClass)->height()};
    // The board with its clues is centred; the lines between the clues may reach further, into the margins.
    const Rect area = board.getBoundsWithoutBubbleTip(board);
    // Whole pixels keep the cells' edges crisp.
    return {std::floor(std::max(margins.x + FRAME_PADDING, (frame.width() - area.width) / 2 - area.x)),
            std::floor(std::max(margins.y + FRAME_PADDING, (frame.height() - area.height) / 2 - area.y))};
}

Ref<Sprite> GridFrame::createGlow(const Board& board) {
    auto glow = GridAssetProvider::createGridOutterGlowAt(board.boardWidth() + 6, board.boardHeight() + 6);
    // With a bar of 10 the glow starts 12 before the board, so its inside runs from -2 to 4 past
    // the far edge, which uses up the extra 6.
    glow->setPosition(board.position() - Point{1, 1} * (2 + glow->childAt(0)->width()));
    glow->setTouchable(false);
    return glow;
}

std::vector<Ref<ClueLine>> GridFrame::createClueLines(const Board& board, int sizeClass) {
    std::vector<Ref<ClueLine>> lines;
    const auto addLines = [&](Orientation orientation, int count) {
        // Lines lie only between neighbours, so 10 columns give 9.
        for (int i = 1; i < count; ++i) {
            const bool bold = i % Board::NB_CASES_BORDER2 == 0;
            // A bold line starts earlier by the extra width of the wide border. Rows use
            // blocPositionX() too.
            const double across = board.blocPositionX(i) - (bold ? board.BORDER_2() - board.BORDER_1() : 0);
            const auto line =
                lines.emplace_back(make<ClueLine>(clueLineTexture(orientation, bold, sizeClass), orientation));
            // Lines end at the board's edge and extend outwards over the clues.
            line->setPosition(board.position() + (orientation == VERTICAL ? Point{across, -line->height()}
                                                                          : Point{-line->width(), across}));
        }
    };
    // A count of 0 draws no lines where the clues are hidden.
    addLines(VERTICAL, board.hideVClues() ? 0 : board.nbColumns());
    addLines(HORIZONTAL, board.hideHClues() ? 0 : board.nbRows());
    return lines;
}

}

#pragma once

#include "features/board/Board.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <vector>

namespace quarrow::inline features {

/// A line between the clues of two rows or columns, which keeps its thickness in pixels whatever the window's size.
class ClueLine final : public Image {
public:
    ClueLine(const Ref<Texture>& texture, Orientation orientation) : Image(texture), _orientation(orientation) {}

    void rescale(double stageScale) {
        _orientation == VERTICAL ? setScaleX(1 / stageScale) : setScaleY(1 / stageScale);
    }

private:
    Orientation _orientation;
};

/// What is drawn around a board of a size class.
namespace GridFrame {

/// The frame's top left corner on the grid screen.
Point positionOf(int sizeClass);
Ref<Sprite> create(int sizeClass);
/// The board's offset in its frame: centred with its clues, but never so far up or left that the clue lines stick out.
Point boardOffsetIn(const DisplayObject& frame, Board& board, int sizeClass);
/// These two stand where the board does.
Ref<Sprite> createGlow(const Board& board);
std::vector<Ref<ClueLine>> createClueLines(const Board& board, int sizeClass);

}

}

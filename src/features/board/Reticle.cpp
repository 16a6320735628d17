/*
 * Draws a crosshair of two groups of bands, one moved only vertically with the row and one only
 * horizontally with the column. The bands are built on the first move, and select and unselect
 * then fade the whole reticle.
 */
#include "features/board/Reticle.h"

#include "features/board/Board.h"
#include "features/board/GridAssetProvider.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/tween/AnimationClock.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace quarrow::inline features {

namespace {

/// How many cells the bands reach into the clues.
int reachOf(int columns) {
    // Integer division rounds down: 10 columns give 5 and 20 give 10 - 1 = 9, while 15 are set to
    // 6 instead of the 8 the formula would give.
    return columns == 15 ? 6 : (columns + 1) / 2 - (columns == 20 ? 1 : 0);
}

/// An upright band, or one that lies along a row with its top end on the left.
void addBand(Sprite& line, const Ref<Texture>& texture, bool lying, double across, double start, double length) {
    const auto band = line.addChild(make<Image>(texture));
    const double stretch = length / texture->height();
    // Only the length is stretched, and the thickness stays: a texture 50 high drawn 200 long gets
    // a factor of 4. The lying matrix swaps the axes, so the texture's height runs along x.
    band->setMatrix(lying ? Matrix{0, 1, stretch, 0, start, across} : Matrix{1, 0, 0, stretch, across, start});
}

}

void Reticle::construct() {
    Sprite::construct();
    // It lies over the cells and must not take their touches.
    setTouchable(false);
    setAlpha(0);
    setVisible(false);
}

void Reticle::layOut() {
    // The longer side picks the pictures. If there are none, _row stays empty and move shows
    // nothing.
    const int n = std::max(_board->nbRows(), _board->nbColumns());
    const auto line = GridAssetProvider::createGridReticle(n);
    if (!line) {
        return;
    }
    const auto strip = GridAssetProvider::createNumberReticle(n);
    const auto fade = GridAssetProvider::createFadeReticle(n);
    const double reach = (_board->getBlocSize() - 1) * reachOf(_board->nbColumns());
    const double f = fade->height();

    _row = addChild(make<Sprite>());
    // Strip and fade must meet. With reach 100 and f 40, the strip is 50 long and runs from -52 to
    // -2, and the fade from -92 to -52.
    const double rowStrip = reach - 1.25 * f;
    addBand(*_row, line, true, 1, 0, _board->boardWidth());
    addBand(*_row, strip, true, 0, -rowStrip - 2, rowStrip);
    addBand(*_row, fade, true, 0, -reach - 2 + f / 4, f);

    _column = addChild(make<Sprite>());
    addBand(*_column, line, false, 1, 0, _board->boardHeight());
    // For the same numbers the strip runs from -60 to -2 and the fade from -100 to -60.
    addBand(*_column, strip, false, 0, -reach + f, reach - 2 - f);
    addBand(*_column, fade, false, 0, -reach, f);
}

void Reticle::move(Point cell) {
    // Laid out on first use, so that the bands do not count in the bounds by which the board is placed.
    if (!_row) {
        layOut();
    }
    if (_row) {
        const Point corner = _board->getPositionAtBlocCoords(cell);
        _row->setY(corner.y);
        _column->setX(corner.x);
        setVisible(true);
    }
}

void Reticle::select(Point cell, double duration) {
    move(cell);
    // Without this, an unselect still fading would hide the reticle when it completes.
    AnimationClock::main().killTweensOf(this);
    AnimationClock::main().tween(this).to(prop::alpha, 1).over(duration).ease(Ease::Linear);
}

void Reticle::unselect(double duration) {
    AnimationClock::main().killTweensOf(this);
    AnimationClock::main().tween(this).to(prop::alpha, 0).over(duration).ease(Ease::Linear).onComplete({this, [this] {
                                                                                                            setVisible(
                                                                                                                false);
                                                                                                        }});
}

}

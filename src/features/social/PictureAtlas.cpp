/*
 * Draws pictures into the cells of one texture in order of arrival and hands out a region for
 * each, remembered by its bitmap. A bitmap seen again returns the first region, even if the new
 * picture has another scale.
 */
#include "features/social/PictureAtlas.h"

#include <algorithm>

namespace quarrow::inline features {

PictureAtlas::PictureAtlas(int cellWidth, int cellHeight, int columns, int rows)
    : RenderTexture(cellWidth * columns, cellHeight * rows),
      _cellSize{double(cellWidth), double(cellHeight)},
      _columns(columns),
      _rows(rows) {}

Ref<Texture> PictureAtlas::getTexture(const Ref<Image>& picture) {
    const Ref<Bitmap> pixels = picture->bitmap();
    if (const auto known = std::ranges::find(_cells, pixels, &Cell::pixels); known != _cells.end()) {
        return known->texture;
    }
    const int index = static_cast<int>(_cells.size());
    if (index >= _columns * _rows) {
        return Texture::fromBitmap(*pixels);
    }
    // Cells fill row by row: with 10 columns, index 23 lands in row 2, column 3.
    const int row = index / _columns;
    const Point corner{index % _columns * _cellSize.width, row * _cellSize.height};
    draw(*picture, Matrix::scaling(picture->scaleX(), picture->scaleY()).then(Matrix::translation(corner.x, corner.y)));
    // The region is cut to the cell, while the frame keeps the picture's full size.
    const Rect area{corner.x, corner.y, std::min(picture->width(), _cellSize.width),
                    std::min(picture->height(), _cellSize.height)};
    _cells.push_back({pixels, region(area, Rect{0, 0, picture->width(), picture->height()})});
    return _cells.back().texture;
}

void PictureAtlas::flush() {
    clear();
    _cells.clear();
}

}

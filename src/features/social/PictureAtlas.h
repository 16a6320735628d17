#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"

#include <vector>

namespace quarrow::inline features {

/// Packs small pictures into the cells of one texture. Like any render texture it outlasts a lost graphics context.
class PictureAtlas final : public RenderTexture {
public:
    PictureAtlas(int cellWidth, int cellHeight, int columns = 10, int rows = 5);

    /// Pictures of the same bitmap share a cell. Once the cells have run out, a picture gets a texture of its own.
    Ref<Texture> getTexture(const Ref<Image>& picture);
    /// Empties every cell.
    void flush();

private:
    struct Cell {
        Ref<Bitmap> pixels;
        Ref<Texture> texture;
    };

    Size _cellSize;
    int _columns;
    int _rows;
    std::vector<Cell> _cells;
};

}

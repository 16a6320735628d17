/*
 * Keeps one picture in up to three forms, a plain colour, pixels in memory and a surface, and
 * makes a missing form only when it is needed. Drawings and filters extend a recipe that
 * recipeSoFar() starts and become() turns into the new surface, while direct edits go through
 * edit(), which drops the other forms. Pixels in memory are premultiplied RGBA, but colours come
 * in and go out as straight ARGB. Whenever pixels become shared, _draft must be cleared, or an
 * edit in place would change somebody else's picture.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Filters.h"
#include "platform/render/Painter.h"
#include "platform/render/Surface.h"

#include <cstring>

namespace quarrow::inline platform {
namespace {

constexpr Argb OPAQUE = 0xFF000000;
/// Snapshots of snapshots are drawn for real at this depth, or they would hold every picture that led up to them.
constexpr int LONGEST_BACKLOG = 4;

using Rgba = std::array<std::uint8_t, Pixels::BYTES_PER_PIXEL>;

// The 127 rounds to the nearest value: a channel of 200 at alpha 128 is stored as 100.
Rgba premultiplied(Argb color) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * alphaOf(color) + 127) / 255); };
    return {scaled(redOf(color)), scaled(greenOf(color)), scaled(blueOf(color)), std::uint8_t(alphaOf(color))};
}

// Undoes premultiplied() as far as rounding allows: 100 at alpha 128 comes back as 199, not 200.
// The limit of 255 catches channels larger than their alpha, and alpha 0 returns early because it
// cannot be divided by.
Argb straight(const std::uint8_t* rgba) {
    const Argb alpha = rgba[3];
    const auto restored = [&](Argb channel) { return std::min<Argb>(255, (channel * 255 + alpha / 2) / alpha); };
    return alpha == 0 ? 0 : alpha << 24 | restored(rgba[0]) << 16 | restored(rgba[1]) << 8 | restored(rgba[2]);
}

PixelRect areaOf(const Pixels& pixels) {
    return {0, 0, pixels.width, pixels.height};
}

void fillArea(Pixels& pixels, const PixelRect& area, Argb color) {
    const Rgba value = premultiplied(color);
    // Cutting the area to the bitmap first keeps every offset below inside the buffer.
    const PixelRect inside = area.intersection(areaOf(pixels));
    for (int y = inside.top; y < inside.bottom; ++y) {
        for (int x = inside.left; x < inside.right; ++x) {
            std::memcpy(&pixels.rgba[pixels.offsetOf(x, y)], value.data(), value.size());
        }
    }
}

void checkSize(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::LONGEST_SIDE) {
        throw std::invalid_argument("Invalid bitmap size");
    }
}

}

Bitmap::Bitmap(int width, int height, bool transparent, Argb fill)
    : _width(width), _height(height), _transparent(transparent) {
    checkSize(width, height);
    // Only the colour is stored; no pixel memory is taken until something reads or edits the
    // picture.
    this->fill(fill);
}

Bitmap::Bitmap(Pixels pixels, Recovery recovery) : _width(pixels.width), _height(pixels.height) {
    checkSize(_width, _height);
    _surface = Surface::of(std::make_shared<const Pixels>(std::move(pixels)), recovery);
}

Bitmap::Bitmap(int width, int height, std::function<Pixels()> load, Recovery recovery)
    : _width(width), _height(height) {
    // `load` does not run here, so the size has to come from the caller.
    checkSize(width, height);
    _surface = std::make_shared<Surface>(width, height, std::move(load), recovery);
}

Ref<Bitmap> Bitmap::clone() const {
    // The 1 by 1 size only satisfies checkSize(); assign() replaces it, even with the zero size of
    // a disposed bitmap.
    auto copy = make<Bitmap>(1, 1);
    copy->assign(*this);
    return copy;
}

void Bitmap::assign(const Bitmap& other) {
    _width = other._width;
    _height = other._height;
    _transparent = other._transparent;
    _plainColor = other._plainColor;
    _pixels = other._pixels;
    _surface = other._surface;
    // Both bitmaps now share the pixels, so both lose the right to edit in place; whichever
    // changes first makes its own copy.
    _draft = other._draft = nullptr;
}

void Bitmap::draw(DisplayObject& object, const Matrix& matrix, const DrawOptions& options) {
    drawOver(matrix, options, [&](const Painter& painter) { object.paintInOwnSpace(painter); });
}

void Bitmap::draw(const Bitmap& source, const Matrix& matrix, const DrawOptions& options) {
    drawOver(matrix, options, [&](const Painter& painter) {
        painter.draw(cornersOf(source.rect()), {source.surface(), source.rect(), options.smoothing});
    });
}

void Bitmap::applyFilter(const Filter& filter) {
    if (_width == 0) {
        return;
    }
    Recipe recipe = recipeSoFar();
    recipe.effects.push_back(filter.effect(1));
    become(std::move(recipe));
}

// The present picture comes first in the recipe and `paint` adds to it. The result replaces all
// earlier forms of the picture.
void Bitmap::drawOver(const Matrix& matrix, const DrawOptions& options,
                      const std::function<void(const Painter&)>& paint) {
    if (_width == 0) {
        return;
    }
    Recipe recipe = recipeSoFar();
    Painter painter(recipe.content, recipe.area);
    if (options.clip) {
        // Set before the matrix, because the clip is in the bitmap's pixels and not in the space
        // of what is drawn.
        painter.clip(*options.clip);
    }
    if (options.blendMode == BlendMode::Add) {
        painter.blendAdditively();
    }
    painter.recolor(options.colorTransform);
    painter.transform(matrix);
    paint(painter);
    become(std::move(recipe));
}

Recipe Bitmap::recipeSoFar() const {
    // Effects apply to the whole recipe, so a drawing added after them would be filtered too. With
    // nothing shown or read in between, two draws and a filter share one recipe, and a third draw
    // starts a new one with the filtered picture as its first content.
    if (const Recipe* pending = _surface ? _surface->recipe() : nullptr; pending && pending->effects.empty()) {
        return *pending;
    }
    Recipe recipe;
    recipe.area = {0, 0, _width, _height};
    recipe.keepsPixels = true;
    const Painter painter(recipe.content, recipe.area);
    if (_plainColor) {
        painter.fill(cornersOf(rect(), *_plainColor, alphaOf(*_plainColor) / 255.0));
    } else {
        painter.draw(cornersOf(rect()), {surface(), rect(), Smoothing::None});
    }
    return recipe;
}

void Bitmap::become(Recipe recipe) {
    _plainColor.reset();
    _pixels = _draft = nullptr;
    _surface = Surface::of(std::move(recipe));
    if (_surface->backlog() >= LONGEST_BACKLOG) {
        pixels();
    }
}

void Bitmap::fill(Argb color) {
    // In an opaque bitmap 0x80112233 becomes 0xFF112233.
    _plainColor = _transparent ? color : color | OPAQUE;
    _pixels = _draft = nullptr;
    _surface = nullptr;
}

void Bitmap::fillRect(const Rect& area, Argb color) {
    fillArea(edit(), PixelRect::rounded(area), _transparent ? color : color | OPAQUE);
}

void Bitmap::copyPixels(const Bitmap& source, const Rect& area, Point destination) {
    // The clone keeps the source as it is now, in case it is this very bitmap.
    const Ref<Bitmap> original = source.clone();
    const Pixels& from = original->pixels();
    // When the source is this bitmap, edit() still works on other pixels than `from`, since
    // clone() has ended the draft.
    Pixels& to = edit();

    const PixelRect wanted = PixelRect::rounded(area);
    const int dx = toPixel(destination.x) - wanted.left;
    const int dy = toPixel(destination.y) - wanted.top;
    // Cut to the source, moved, then cut to the target, so both offsets in the loop are valid.
    // Copying x 0 to 10 to destination -3 gives dx -3 and target columns 0 to 7, read from source
    // columns 3 to 10.
    const PixelRect copied = wanted.intersection(areaOf(from)).moved(dx, dy).intersection(areaOf(to));
    for (int y = copied.top; y < copied.bottom; ++y) {
        for (int x = copied.left; x < copied.right; ++x) {
            std::uint8_t* target = &to.rgba[to.offsetOf(x, y)];
            std::memcpy(target, &from.rgba[from.offsetOf(x - dx, y - dy)], Pixels::BYTES_PER_PIXEL);
            // The colour bytes stay premultiplied, so a half-transparent pixel copied to an opaque
            // bitmap looks as if laid over black.
            target[3] = _transparent ? target[3] : 0xFF;
        }
    }
}

Argb Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    return straight(&pixels().rgba[pixels().offsetOf(x, y)]);
}

void Bitmap::setPixel(int x, int y, Argb color) {
    // Going through fillRect() ignores positions outside the bitmap and keeps opaque bitmaps
    // opaque.
    fillRect({double(x), double(y), 1, 1}, color);
}

const Pixels& Bitmap::pixels() const {
    if (!_pixels && _surface) {
        // No draft here: the surface may hold the same pixels, so edit() has to copy them first.
        _pixels = _surface->pixels();
    } else if (!_pixels) {
        // A new buffer that nobody else holds, so it may be edited in place at once.
        _pixels = _draft = std::make_shared<Pixels>(Pixels::blank(_width, _height));
        if (_plainColor.value_or(0) != 0) {
            fillArea(*_draft, areaOf(*_draft), *_plainColor);
        }
    }
    return *_pixels;
}

Rect Bitmap::opaqueBounds() const {
    const Pixels& all = pixels();
    PixelRect found;
    for (int y = 0; y < all.height; ++y) {
        for (int x = 0; x < all.width; ++x) {
            if (all.rgba[all.offsetOf(x, y) + 3] != 0) {
                // Right and bottom lie one past the pixel, so a single pixel at 3, 4 gives a
                // rectangle of size 1 by 1.
                found = found.united({x, y, x + 1, y + 1});
            }
        }
    }
    return found.toRect();
}

const std::shared_ptr<Surface>& Bitmap::surface() const {
    if (!_surface && _width > 0) {
        pixels();
        _surface = Surface::of(_pixels);
        // The surface now holds these pixels too; the next edit() must leave them alone.
        _draft = nullptr;
    }
    return _surface;
}

Pixels& Bitmap::edit() {
    const Pixels& current = pixels();
    // Copies only when the pixels are shared, so a run of setPixel() calls copies at most once
    // until the surface is asked for again.
    if (!_draft) {
        _pixels = _draft = std::make_shared<Pixels>(current);
    }
    // Dropped only now, since pixels() may have needed the colour or the surface to produce the
    // picture.
    _plainColor.reset();
    _surface = nullptr;
    return *_draft;
}

void Bitmap::dispose() {
    // Zero width marks the bitmap as disposed: draws and filters then return early, and surface()
    // stays null.
    _width = _height = 0;
    fill(0);
    Object::dispose();
}

}

#include "platform/render/LayerCache.h"

#include "platform/render/Fingerprint.h"
#include "platform/render/Surface.h"

#include <algorithm>

namespace quarrow::inline platform {
namespace {

/// A layer longer than this is cropped to what can be seen of it, however thin it is.
constexpr int LONGEST_WHOLE_SIDE = 4096;
/// A picture kept is dropped once the layer has changed its looks this many times without coming back to it, and a
/// layer that loops keeps at most this many pixels, the oldest shown going first.
constexpr std::uint64_t KEPT_CHANGES = 128;
constexpr std::int64_t KEPT_PIXELS = std::int64_t{1} << 22;

Point reachOf(const ColorMatrix&) {
    return {};
}

/// How far an effect spreads a picture, and a clear margin for the samples that fall outside it.
Point reachOf(const BlurEffect& blur) {
    constexpr double SPREAD = 0.7;
    return Point{blur.width, blur.height} * (blur.passes * SPREAD) + Point{1, 1};
}

Point reachOf(const HaloEffect& halo) {
    return reachOf(halo.blur) + Point{std::abs(halo.offsetX), std::abs(halo.offsetY)};
}

PixelRect grownBy(const PixelRect& area, const std::vector<Effect>& effects) {
    Point reach;
    for (const Effect& effect : effects) {
        reach = reach + std::visit([](const auto& one) { return reachOf(one); }, effect);
    }
    return area.isEmpty() ? area : area.grown(toPixel(std::ceil(reach.x)), toPixel(std::ceil(reach.y)));
}

/// An area is kept whole where that is affordable, so that it can slide in and out of sight without being redrawn.
PixelRect worthDrawing(const PixelRect& area, const PixelRect& visible) {
    const PixelRect seen = area.intersection(visible);
    const bool tooLarge = area.area() > visible.area() || std::max(area.width(), area.height()) > LONGEST_WHOLE_SIDE;
    return seen.isEmpty() || tooLarge ? seen : area;
}

}

void LayerCache::paint(const Painter& painter, const Layer& layer) {
    Matrix matrix = painter.matrix();
    const double rounding = layer.snapped ? 0.5 : 0;
    const int originX = toPixel(std::floor(matrix.tx + rounding));
    const int originY = toPixel(std::floor(matrix.ty + rounding));
    matrix.tx = layer.snapped ? 0 : matrix.tx - originX;
    matrix.ty = layer.snapped ? 0 : matrix.ty - originY;

    View view{matrix, grownBy(painter.visible().moved(-originX, -originY), layer.effects), layer.effects,
              SurfaceLedger::instance().uploads, painter.isMasking()};
    if (!(layer.frozen && _frozen && view == _view)) {
        record(layer, view);
        _view = std::move(view);
    }
    _frozen = layer.frozen;

    if (_surface) {
        const Rect whole{0, 0, double(_area.width()), double(_area.height())};
        painter.inPixels().draw(cornersOf(_area.moved(originX, originY).toRect()), {_surface, whole, Smoothing::None});
    }
}

void LayerCache::record(const Layer& layer, const View& view) {
    const auto recordInto = [&](DrawList& list, const Layer::Drawing& drawing, bool masking) {
        Painter painter(list, view.visible, view.matrix);
        if (masking) {
            painter.beginMask();
        }
        drawing(painter);
        return list.area();
    };

    // What lies outside the content or outside its mask shows nothing, however it moves.
    Recipe recipe;
    PixelRect shown = recordInto(recipe.content, layer.content, view.masking);
    std::optional<DrawList> mask;
    if (layer.mask) {
        shown = shown.intersection(recordInto(mask.emplace(), layer.mask, true));
    }
    Fingerprint print;
    print.add(recipe.content.fingerprintWithin(shown));
    if (mask) {
        print.add(mask->fingerprintWithin(shown));
    }
    recipe.area = worthDrawing(grownBy(shown, view.effects), view.visible);
    if (_surface && print.value() == _fingerprint && recipe.area == _area && view.effects == _view.effects) {
        return;
    }
    ++_changes;
    if (showKept(print.value(), recipe.area, view.effects)) {
        return;
    }

    _fingerprint = print.value();
    _area = recipe.area;
    recipe.effects = view.effects;
    if (mask && !_area.isEmpty()) {
        recipe.mask = maskPicture(std::move(*mask), _area);
    }
    _surface = _area.isEmpty() ? nullptr : Surface::of(std::move(recipe));
    keep(_fingerprint, view.effects);
}

bool LayerCache::showKept(std::uint64_t fingerprint, const PixelRect& area, const std::vector<Effect>& effects) {
    std::erase_if(_kept, [&](const Kept& kept) { return kept.lastShown + KEPT_CHANGES < _changes; });
    const auto found = std::ranges::find_if(_kept, [&](const Kept& kept) {
        return kept.fingerprint == fingerprint && kept.area == area && kept.effects == effects;
    });
    if (found == _kept.end()) {
        return false;
    }
    found->lastShown = _changes;
    _fingerprint = fingerprint;
    _area = area;
    _surface = found->surface;
    return true;
}

void LayerCache::keep(std::uint64_t fingerprint, const std::vector<Effect>& effects) {
    // Only a picture that has been drawn once already is taken to come back; any other is not kept beyond its turn.
    const bool again = std::ranges::find(_drawn, fingerprint) != _drawn.end();
    _drawn.push_back(fingerprint);
    if (_drawn.size() > KEPT_CHANGES) {
        _drawn.pop_front();
    }
    if (!again || !_surface) {
        return;
    }
    _kept.push_back({fingerprint, _area, effects, _surface, _changes});
    std::int64_t pixels = 0;
    for (const Kept& kept : _kept) {
        pixels += kept.area.area();
    }
    while (pixels > KEPT_PIXELS && _kept.size() > 1) {
        const auto oldest = std::ranges::min_element(_kept, {}, &Kept::lastShown);
        pixels -= oldest->area.area();
        _kept.erase(oldest);
    }
}

std::shared_ptr<Surface> LayerCache::maskPicture(DrawList mask, const PixelRect& area) {
    const std::uint64_t print = mask.fingerprintWithin(area);
    if (!_mask || print != _maskFingerprint || area != _maskArea) {
        _maskFingerprint = print;
        _maskArea = area;
        _mask = Surface::of(Recipe{.area = area, .content = std::move(mask)});
    }
    return _mask;
}

}

// DisplayObject: opacity, filters, masks, clips and painting.

#include "platform/display/Filters.h"
#include "platform/display/private/DisplayObjectExtras.h"
#include "platform/render/NineSlice.h"

namespace quarrow::inline platform {

void DisplayObject::setAlpha(double alpha) {
    assign(_alpha, std::clamp(alpha, 0.0, 1.0));
}

ColorTransform DisplayObject::colorTransform() const {
    return extrasOrDefaults().colorTransform;
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    extras().colorTransform = transform;
}

const Filters& DisplayObject::filters() const {
    return extrasOrDefaults().filters;
}

void DisplayObject::setFilters(Filters filters) {
    // Dropping empty references lets setFilter(nullptr) clear the filters, and lets painting use
    // the entries without a check.
    std::erase(filters, nullptr);
    if (_extras || !filters.empty()) {
        extras().filters = std::move(filters);
    }
}

Ref<Filter> DisplayObject::filter() const {
    return filters().empty() ? nullptr : filters().front();
}

void DisplayObject::setFilter(const Ref<Filter>& filter) {
    setFilters({filter});
}

Ref<DisplayObject> DisplayObject::mask() const {
    return extrasOrDefaults().mask;
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask) {
    if (mask == this) {
        throw std::invalid_argument("An object cannot be its own mask");
    }
    // The link is kept at both ends. Another object may have taken the former mask since, and then
    // its `masked` must stay. Releasing comes before linking, so setting the same mask again
    // leaves it linked.
    if (const auto former = this->mask(); former && former->extras().masked == this) {
        former->extras().masked = nullptr;
    }
    if (mask) {
        mask->extras().masked = this;
    }
    extras().mask = mask;
}

bool DisplayObject::isMask() const {
    return _extras && _extras->masked;
}

std::optional<Rect> DisplayObject::clipRect() const {
    return extrasOrDefaults().clipRect;
}

void DisplayObject::setClipRect(const std::optional<Rect>& rect) {
    extras().clipRect = rect;
}

std::optional<Rect> DisplayObject::scrollRect() const {
    return extrasOrDefaults().scrollRect;
}

void DisplayObject::setScrollRect(const std::optional<Rect>& rect) {
    extras().scrollRect = rect;
}

std::optional<Rect> DisplayObject::scale9Grid() const {
    return extrasOrDefaults().scale9Grid;
}

void DisplayObject::setScale9Grid(const std::optional<Rect>& grid) {
    extras().scale9Grid = grid;
}

bool DisplayObject::cacheAsBitmap() const {
    return extrasOrDefaults().cacheAsBitmap;
}

void DisplayObject::setCacheAsBitmap(bool cached) {
    extras().cacheAsBitmap = cached;
}

void DisplayObject::flatten() {
    extras().flattened = true;
    // Without its old picture the object is drawn afresh at the next paint, which is how
    // flattening again takes in changes.
    extras().layer = {};
}

void DisplayObject::unflatten() {
    extras().flattened = false;
}

bool DisplayObject::isFlattened() const {
    return extrasOrDefaults().flattened;
}

void DisplayObject::paint(const Painter& painter) {
    // An alpha of 0 still paints while masking, since a mask's shape counts and not its opacity.
    // An object in use as a mask is skipped here and painted through paintInOwnSpace instead.
    if (!_visible || (_alpha == 0 && !painter.isMasking()) || scaleX() == 0 || scaleY() == 0 || isMask()) {
        return;
    }
    Painter placed = painter;
    placed.transform(contentMatrix());
    paintPlaced(placed, painter);
}

void DisplayObject::paintInOwnSpace(const Painter& painter) {
    paintPlaced(painter, painter);
}

void DisplayObject::paintPlaced(Painter painter, const Painter& surroundings) {
    painter.fade(_alpha);
    if (_blendMode == BlendMode::Add) {
        painter.blendAdditively();
    }
    if (_extras) {
        painter.recolor(_extras->colorTransform);
    }

    if (needsLayer()) {
        // The filters' scale is that of the parent's space, without the object's own: a uniform
        // scale of 2 has determinant 4 and gives 2. The absolute value keeps mirrored parents from
        // giving a negative root.
        paintAsLayer(painter, std::sqrt(std::abs(surroundings.matrix().determinant())));
    } else if (_extras) {
        // A picture left from when a layer was needed is given up here.
        _extras->layer = {};
        paintClipped(painter);
    } else {
        paintAll(painter);
    }
}

bool DisplayObject::needsLayer() const {
    // Overlapping children must fade as one picture, not one by one. At full opacity that makes no
    // difference, so no layer is spent.
    if (_blendMode == BlendMode::Layer && _alpha < 1) {
        return true;
    }
    return _extras && (_extras->mask || !_extras->filters.empty() || _extras->cacheAsBitmap || _extras->flattened);
}

void DisplayObject::paintAsLayer(const Painter& painter, double filterScale) {
    // Creates the extras if need be: the blend mode alone can ask for a layer, and paintClipped
    // reads `_extras` unchecked.
    Extras& own = extras();
    Layer layer{.content = [this](const Painter& inner) { paintClipped(inner); },
                .snapped = own.cacheAsBitmap || !own.filters.empty(),
                .frozen = own.flattened};
    if (own.mask) {
        layer.mask = [this](Painter inner) {
            inner.transform(maskMatrix());
            // Skips the tests in paint, which would refuse a mask, and leaves out the mask's
            // placement, as maskMatrix already holds it.
            _extras->mask->paintInOwnSpace(inner);
        };
    }
    for (const Ref<Filter>& filter : own.filters) {
        layer.effects.push_back(filter->effect(filterScale));
    }
    own.layer.paint(painter, layer);
}

void DisplayObject::paintClipped(Painter painter) {
    // Both rectangles are in the object's own space, so when both are set only their overlap
    // shows.
    for (const auto& clip : {_extras->clipRect, _extras->scrollRect}) {
        if (clip) {
            painter.clip(*clip);
        }
    }
    if (painter.visible().isEmpty()) {
        return;
    }

    // Declared outside the branch so that it outlives the paintAll below, which draws with the
    // painter it was handed to.
    std::optional<NineSlice> slicing;
    // At a scale of exactly 1 the slices would change nothing. The whole is measured in the
    // object's own space, children included and clips left out.
    if (_extras->scale9Grid && _placement.scale != Point{1, 1}) {
        const Rect whole = measure({}).value_or(Rect{});
        painter.slice(
            slicing.emplace(whole, *_extras->scale9Grid, _placement.scale, painter.matrix(), painter.slicing()));
    }
    paintAll(painter);
}

}

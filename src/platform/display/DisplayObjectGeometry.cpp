// DisplayObject: placement, bounds, spaces and hit tests.

#include "platform/display/Sprite.h"
#include "platform/display/private/DisplayObjectExtras.h"

namespace quarrow::inline platform {

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(Angle rotation) {
    // An infinite angle would turn into not-a-number in the remainder. The remainder goes to the
    // nearest full turn, so 270° becomes -90°.
    if (std::isfinite(rotation.radians())) {
        _placement.rotation = Angle::fromRadians(std::remainder(rotation.radians(), 2 * std::numbers::pi));
    }
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::centerPivot() {
    // Measured without the placement, so scale and rotation do not matter. The position stays, so
    // the content shifts until its centre lies there.
    const Point center = localBounds().center();
    setPivot(center.x, center.y);
}

void DisplayObject::setWidth(double width) {
    // Measures at a horizontal scale of 1, so the former scale has no say: a picture 50 wide there
    // gets scale 2 for a width of 100, whatever it had before. The old scale is put back first
    // because setScaleX ignores not-a-number, and because nothing is set when the unscaled width
    // is 0.
    const double scale = std::exchange(_placement.scale.x, 1);
    const double unscaled = bounds().width;
    _placement.scale.x = scale;
    if (unscaled > 0) {
        setScaleX(width / unscaled);
    }
}

void DisplayObject::setHeight(double height) {
    const double scale = std::exchange(_placement.scale.y, 1);
    const double unscaled = bounds().height;
    _placement.scale.y = scale;
    if (unscaled > 0) {
        setScaleY(height / unscaled);
    }
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Rect DisplayObject::bounds() const {
    return boundsUnder(contentMatrix());
}

std::optional<Rect> DisplayObject::measure(const Matrix& matrix) const {
    const auto content = contentBounds();
    return content ? std::optional(matrix.apply(*content)) : std::nullopt;
}

std::optional<Rect> DisplayObject::clippedBounds(const Matrix& matrix) const {
    if (const auto window = scrollRect()) {
        // A scroll rectangle alone decides the bounds, even when the content is smaller or there
        // is none; the clip rectangle is not consulted.
        return matrix.apply(*window);
    }
    const auto whole = measure(matrix);
    if (const auto clip = clipRect(); clip && whole) {
        const Rect shown = whole->intersection(matrix.apply(*clip));
        // An empty overlap counts as showing nothing, not as a rectangle without size.
        return shown.empty() ? std::nullopt : std::optional(shown);
    }
    return whole;
}

Rect DisplayObject::boundsUnder(const Matrix& matrix) const {
    // With nothing to show, the bounds shrink to the point where the matrix puts the object's
    // origin.
    return clippedBounds(matrix).value_or(Rect{matrix.tx, matrix.ty, 0, 0});
}

Matrix DisplayObject::contentMatrix() const {
    if (_extras) {
        if (const std::optional<Rect>& scroll = _extras->scrollRect) {
            // The shift comes first, in the object's own units, so it is scaled and turned with
            // the content. With a scroll corner at (30, 0) and an unscaled, unturned object at
            // (100, 0) without a pivot, the content point (30, 0) goes to (0, 0) and then to (100,
            // 0).
            return Matrix::translation(-scroll->x, -scroll->y).then(matrix());
        }
    }
    return matrix();
}

Matrix DisplayObject::matrixUpTo(const DisplayObject* ancestor) const {
    Matrix matrix;
    // Goes from the object outwards and leaves out the ancestor's own matrix. The ancestor must be
    // null or lie on the parent chain; null takes in the root's matrix too.
    for (const DisplayObject* object = this; object != ancestor; object = object->_parent) {
        matrix = matrix.then(object->contentMatrix());
    }
    return matrix;
}

Matrix DisplayObject::matrixTo(const DisplayObject& space) const {
    // Going no higher than the common ancestor keeps the result exact, even under an ancestor scaled to nothing.
    const auto holdsThis = [&](const DisplayObject* candidate) {
        const DisplayObject* object = this;
        while (object && object != candidate) {
            object = object->_parent;
        }
        return object != nullptr;
    };
    // For two siblings this stops at their parent, whose matrix then plays no part. For separate
    // trees it ends at null, and both sides go through their global space.
    const DisplayObject* common = &space;
    while (common && !holdsThis(common)) {
        common = common->_parent;
    }
    return matrixUpTo(common).then(space.matrixUpTo(common).inverted());
}

Matrix DisplayObject::maskMatrix() const {
    const DisplayObject& mask = *_extras->mask;
    // Leads from the mask's space to this object's, and needs a mask to be set.
    return mask._parent ? mask.matrixTo(*this) : mask.contentMatrix();
}

bool DisplayObject::contentContains(Point local) const {
    const auto content = contentBounds();
    return content && content->contains(local);
}

bool DisplayObject::admits(Point local, bool forTouch) const {
    if (forTouch && !(_visible && _touchable)) {
        return false;
    }
    if (!_extras) {
        return true;
    }
    const auto holds = [&](const std::optional<Rect>& clip) { return !clip || clip->contains(local); };
    if (!holds(_extras->clipRect) || !holds(_extras->scrollRect)) {
        return false;
    }
    if (!_extras->mask) {
        return true;
    }
    const Matrix fromMask = maskMatrix();
    // A mask squashed to nothing has no inverse and lets no point through. It is tested without
    // `forTouch`, so its visibility and pointer switches do not count.
    return fromMask.determinant() != 0 && _extras->mask->hitTest(fromMask.inverted().apply(local), false);
}

Ref<DisplayObject> DisplayObject::hitTest(Point local, bool forTouch) {
    return admits(local, forTouch) && (_mouseEnabled || !forTouch) && contentContains(local) ? this : nullptr;
}

bool DisplayObject::hitTestPoint(Point global, bool shapeFlag) {
    if (!shapeFlag) {
        return globalBounds().contains(global);
    }
    const Matrix toGlobal = globalMatrix();
    // Under a scale of 0 there is no way back to the object's space, so the shape is never hit.
    return toGlobal.determinant() != 0 && hitTest(toGlobal.inverted().apply(global), false);
}

}

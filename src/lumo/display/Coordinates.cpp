/*
 * Converts positions, matrices and bounds between display objects, including between the GPU and
 * classic stages. Most functions go through global space, and those built on concatenatedMatrix()
 * also make up for the stage scale that an object off the stage lacks. getPixelBounds() uses the
 * resulting relative matrix to draw an object and measure its visible pixels.
 */
#include "lumo/display/Coordinates.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/display/BoundsManager.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GpuStage.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline lumo {
namespace {

/// From the top ancestor down to the object itself.
Sprite::Children lineage(Ref<DisplayObject> object) {
    Sprite::Children chain;
    for (; object; object = object->parent()) {
        chain.insert(chain.begin(), object);
    }
    return chain;
}

void warnOffStage(std::string_view role, const Ref<DisplayObject>& object) {
    const auto describe = [](const Ref<DisplayObject>& o) {
        return fmt::format("{}:[object {}]", o->name(), o->className());
    };
    // Only warns; the caller still computes a result on the stated assumption.
    warning(fmt::format("{} {} is not added to stage.\nTop parent is {}, assuming it is placed @(0,0) and not scaled",
                        role, describe(object), describe(object->root())));
}

}

// Adds up plain offsets, the object's own included, and ignores scale and rotation: (10, 5) inside
// a parent at (100, 50) adds (110, 55).
template <class Location>
void Coordinates::globalize(Ref<DisplayObject> object, Location& location) {
    for (; object; object = object->parent()) {
        location.x += object->x();
        location.y += object->y();
    }
}

// The template's body is visible only in this source file, so each location type used elsewhere
// needs an instantiation here to link.
template void Coordinates::globalize(Ref<DisplayObject>, Point&);
template void Coordinates::globalize(Ref<DisplayObject>, Rect&);

void Coordinates::concatMatrix(const Ref<DisplayObject>& object, Matrix& matrix) {
    if (object) {
        // The object's transform is applied after what the matrix already holds; a null object
        // leaves it unchanged.
        matrix = matrix.then(object->globalMatrix());
    }
}

Point gpuToClassicSpace(const Ref<DisplayObject>& gpuContainer, const Ref<DisplayObject>& classicContainer,
                        Point point) {
    const Rect& viewport = GpuStage::instance().viewport();
    const Ref<Sprite>& classicRoot = settingsContext().nativeStage;
    // The viewport offset is divided by the root's scale to match classic units: an offset of 40
    // at scale 2 adds 20.
    return classicContainer->globalToLocal(gpuContainer->localToGlobal(point)) +
           Point{viewport.x / classicRoot->scaleX(), viewport.y / classicRoot->scaleY()};
}

Ref<DisplayObject> higher(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b) {
    const Sprite::Children toA = lineage(a);
    const Sprite::Children toB = lineage(b);
    const auto [branchA, branchB] = std::mismatch(toA.begin(), toA.end(), toB.begin(), toB.end());
    // There is no answer when the objects have different top ancestors, are the same, or one
    // contains the other.
    if (branchA == toA.begin() || branchA == toA.end() || branchB == toB.end()) {
        return nullptr;
    }
    const Ref<Sprite> fork = (*branchA)->parent();
    // The branches are siblings here, so their child indices decide: with a's branch at 3 and b's
    // at 1, a is returned.
    return fork->childIndex(*branchA) > fork->childIndex(*branchB) ? a : b;
}

Matrix concatenatedMatrix(const Ref<DisplayObject>& object) {
    const double scale = object->stage() ? 1 : BoundsManager::instance().stageScale();
    return object->globalMatrix().then(Matrix::scaling(scale, scale));
}

Matrix relativeMatrix(const Ref<DisplayObject>& object, const Ref<DisplayObject>& reference) {
    if (!object->stage() && !reference->stage() && object->root() != reference->root()) {
        warnOffStage("parent", reference);
        warnOffStage("displayObject", object);
    }
    // Goes from the object's space to global space, then back through the reference's inverse.
    return concatenatedMatrix(object).then(concatenatedMatrix(reference).inverted());
}

Rect getPixelBounds(const Ref<DisplayObject>& object, const Ref<DisplayObject>& target) {
    const Rect area = object->boundsIn(*target);
    // Below one unit, a side would truncate to a bitmap size of 0, so the geometric bounds are
    // returned instead.
    if (area.width < 1 || area.height < 1) {
        return area;
    }
    const auto picture = make<Bitmap>(toInt32(area.width), toInt32(area.height));
    // Shifts the area's corner to the bitmap's origin; the return undoes it. With the area at
    // (-30, 12), pixels found at (5, 4) are reported at (-25, 16).
    picture->draw(*object, relativeMatrix(object, target).then(Matrix::translation(-area.x, -area.y)));
    return picture->opaqueBounds().movedBy(area.topLeft());
}

}

#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline platform {
class TextField;
}

/// Small operations on objects of the classic layer. Sizes are displayed sizes, in each object's own parent.
namespace quarrow::inline lumo::DisplayObjectHelpers {

/// Sets, not multiplies, the object's scale to what fits it into the reference, times the factor.
void scaleTo(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object, double factor = 1);
void positionTo(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object);

/// These move the centre of the object's bounds onto that of the reference's.
void centerTo(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object);
void VCenterTo(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object);
void HCenterTo(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object);
void scaleAndCenterTo(const Ref<DisplayObject>& reference, const Ref<DisplayObject>& object, double factor = 1);
/// Centres the text itself rather than its box.
void centerTextFieldTo(const Ref<DisplayObject>& reference, const Ref<TextField>& field);

/// Centres the smaller of the two on the larger, by position and size, and returns the larger; of equals, the second.
Ref<DisplayObject> HAlign(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second);
Ref<DisplayObject> VAlign(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second);

/// An object larger than the rectangle ends at its right and bottom edges.
void clampToBounds(const Ref<DisplayObject>& object, const Rect& area);
void toProjectScale(const std::vector<Ref<DisplayObject>>& objects, bool accumulate = true);
/// The bounds in the target's space, with the outer glows of the object and its descendants.
Rect recursiveBounds(const Ref<DisplayObject>& object, const Ref<DisplayObject>& target);

/// A picture of the object, scaled with its corners kept; empty for one without a usable nine-slice grid.
Ref<Sprite> scaleWith9Grid(const Ref<DisplayObject>& object, double scaleX, double scaleY);

/// Always opaque: set the alpha on the result.
Ref<Image> GenerateRectanglePixel(double width = 10, double height = 10, Rgb color = 0xFFFFFF);
/// The designed empty rectangle, which shows nothing; the colour and alpha count only where that is missing.
Ref<Sprite> GenerateRectangleShape(double width = 10, double height = 10, Rgb color = 0xFFFFFF, double alpha = 0);

/// An invisible rectangle as large as the reference, or 1 × 1 when `empty`, and `gap` larger on every side.
Ref<Sprite> GenerateHitZone(const Ref<DisplayObject>& reference, bool empty = false, double gap = 0);
/// Gives the target such a zone as its hit area, in place of any earlier one, and makes it a button.
void GenerateAndSetHitZone(const Ref<Sprite>& target, bool empty = false, double gap = 0);
/// Makes the sprite's hit area cover the rest of the sprite.
void rescaleHitZone(const Ref<Sprite>& sprite, double gap = 0);

// The rest do nothing for an empty object.

void stealFilters(const Ref<DisplayObject>& source, const Ref<DisplayObject>& destination);
void copyFormat(const Ref<TextField>& source, const Ref<TextField>& destination, bool andStealFilters = true);

/// From the top down.
void removeAllChildren(const Ref<Sprite>& container);
/// From the bottom up; or those of the list that are its children.
void safeRemoveChildren(const Ref<Sprite>& container, const std::optional<Sprite::Children>& children = std::nullopt);
void safeRemoveParent(const Ref<DisplayObject>& object);

}

/*
 * Builds the display object for a child description and later moves it along its keyframes.
 * makeDesignedChild chooses a maker by the kind of content, then sets name, placement and looks. A
 * symbol inside a symbol becomes a clip, whose own children are made the same way, so one call may
 * build a whole tree. Clip calls applyKeyframes after it and again whenever it shows another frame
 * on which the child stays.
 */
#include "platform/library/DesignedChild.h"

#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/library/AssetLibrary.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace quarrow::inline platform {
namespace {

/// One overload for each kind of content.
struct ContentMaker {
    AssetLibrary& library;

    // LibraryDescription::parse has checked that these names exist, so the result is not null and
    // makeDesignedChild can use it at once.
    Ref<DisplayObject> operator()(const PictureReference& picture) const { return library.createImage(picture.name); }
    Ref<DisplayObject> operator()(const SymbolReference& symbol) const { return library.createClip(symbol.name); }

    Ref<DisplayObject> operator()(const TextDescription& text) const {
        const auto field = make<TextField>();
        field->setDefaultTextFormat(text.format);
        field->setSize(text.size.width, text.size.height);
        field->setEmbedFonts(true);
        field->setSelectable(false);
        field->setMultiline(text.multiline);
        field->setWordWrap(text.wordWrap);
        field->setText(text.text);
        return field;
    }

    Ref<DisplayObject> operator()(const ShapeDescription& design) const {
        const auto shape = make<Shape>();
        const Rect box{0, 0, design.size.width, design.size.height};
        Graphics& graphics = shape->graphics().beginFill(design.color, design.alpha);
        // An ellipse takes no notice of a corner radius.
        if (design.ellipse) {
            graphics.drawEllipse(box);
        } else if (design.radius > 0) {
            // The corners are given by their full width and height, so a radius of 8 is passed as
            // 16.
            graphics.drawRoundRect(box, 2 * design.radius, 2 * design.radius);
        } else {
            graphics.drawRect(box);
        }
        graphics.endFill();
        return shape;
    }
};

Ref<Filter> makeFilter(const FilterDescription& design) {
    // Each kind of settings gets the filter type made for it, so a new kind in the variant needs
    // no new case here.
    return std::visit([]<class Settings>(
                          const Settings& settings) -> Ref<Filter> { return make<BlurringFilter<Settings>>(settings); },
                      design);
}

void place(DisplayObject& object, const ChildDescription& design) {
    object.setScaleX(design.scale.x);
    object.setScaleY(design.scale.y);
    // Set after the scale, so that a designed size has the last word on its axis, and before the
    // rotation, while the new object is still upright.
    if (design.width) {
        object.setWidth(*design.width);
    }
    if (design.height) {
        object.setHeight(*design.height);
    }
    object.setPivot(design.pivot.x, design.pivot.y);
    object.setPosition(design.position);
    object.setRotation(design.rotation);
}

}

Ref<DisplayObject> makeDesignedChild(const ChildDescription& design, AssetLibrary& library) {
    auto object = std::visit(ContentMaker{library}, design.content);
    object->setName(design.name);
    place(*object, design);
    object->setAlpha(design.alpha);
    object->setVisible(design.visible);
    // A tint has an effect only on a picture; on other content it is passed over.
    if (const auto image = object.as<Image>(); image && design.tint) {
        image->setColor(*design.tint);
    }
    // Only now, so that the field shrinks towards its side of the designed box.
    if (const auto* text = std::get_if<TextDescription>(&design.content)) {
        object.as<TextField>()->setAutoSize(text->autoSize);
    }
    if (!design.filters.empty()) {
        Filters filters;
        // Keeps the filters in the order of the description.
        std::ranges::transform(design.filters, std::back_inserter(filters), makeFilter);
        object->setFilters(std::move(filters));
    }
    return object;
}

void applyKeyframes(DisplayObject& object, const ChildDescription& design, int frame) {
    using enum KeyTrack::Channel;
    // A property without a track is not touched, so what the game sets there stays. A value set on
    // a property with a track lasts until the clip next shows a frame.
    for (const KeyTrack& track : design.tracks) {
        // The frame is counted in the symbol that holds the child, not from the child's own first
        // frame.
        const double value = track.valueAt(frame);
        switch (track.channel) {
        case X:
            object.setX(value);
            break;
        case Y:
            object.setY(value);
            break;
        case ScaleX:
            object.setScaleX(value);
            break;
        case ScaleY:
            object.setScaleY(value);
            break;
        case Rotation:
            object.setRotation(Angle::fromDegrees(value));
            break;
        case Alpha:
            object.setAlpha(value);
            break;
        }
    }
}

}

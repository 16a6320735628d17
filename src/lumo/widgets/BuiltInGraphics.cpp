/*
 * Draws widgets from filled rectangles and text fields, and positions existing objects. The button
 * functions build on drawButtonState, which lays a drawText label over a drawBg rectangle. The
 * layout functions measure objects at the moment of the call, so a later change of size needs
 * another call.
 */
#include "lumo/widgets/BuiltInGraphics.h"

#include "lumo/widgets/BuiltInOnOffButton.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/input/KeyEvents.h"
#include "platform/input/SimpleButton.h"
#include "platform/text/TextField.h"

namespace quarrow::inline lumo::BuiltInGraphics {
namespace {

/// A label's box is about this much taller than its text.
constexpr double LABEL_HEIGHT_FACTOR = 1.25;

// Without a limit the whole list is one line. An empty list then gives 0, but the callers divide
// by it only inside loops over the objects.
std::size_t lineLength(const Sprite::Children& objects, const GroupLayout& layout) {
    return layout.elementsPerLine > 0 ? layout.elementsPerLine : objects.size();
}

// Width and height are compared apart: 30 by 10 and 20 by 40 give a cell of 30 by 40.
Size largestOf(const Sprite::Children& objects) {
    Size largest;
    for (const Ref<DisplayObject>& object : objects) {
        largest = {std::max(largest.width, object->width()), std::max(largest.height, object->height())};
    }
    return largest;
}

void groupInCells(const Sprite::Children& objects, const GroupLayout& layout) {
    const Size cell = largestOf(objects);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // With three to a line, object 5 has along 2 and across 1: column 2 of row 1 in horizontal
        // order, column 1 of row 2 in vertical order.
        const std::size_t along = i % lineLength(objects, layout);
        const std::size_t across = i / lineLength(objects, layout);
        const auto [column, row] =
            layout.order == Order::Horizontal ? std::pair(along, across) : std::pair(across, along);
        const Point corner{column * (cell.width + layout.hSpacing), row * (cell.height + layout.vSpacing)};
        objects[i]->setPosition(layout.offset + corner +
                                Point{cell.width - objects[i]->width(), cell.height - objects[i]->height()});
    }
}

void groupFreely(const Sprite::Children& objects, const GroupLayout& layout) {
    Point next;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objects[i]->setPosition(layout.offset + next);
        // Steps by the current object's own size. Horizontally, with two to a line, spacings of 10
        // and objects of 40 by 20, the positions are (0, 0), (50, 0) and (0, 30).
        const Point beyond =
            next + Point{objects[i]->width() + layout.hSpacing, objects[i]->height() + layout.vSpacing};
        const bool endsLine = (i + 1) % lineLength(objects, layout) == 0;
        if (layout.order == Order::Horizontal) {
            next = endsLine ? Point{0, beyond.y} : Point{beyond.x, next.y};
        } else {
            next = endsLine ? Point{beyond.x, 0} : Point{next.x, beyond.y};
        }
    }
}

}

Ref<SimpleButton> drawButton(std::string_view text, const ButtonStyle& style) {
    const auto state = [&](Rgb color) { return drawButtonState(text, color, {style.textColor, style.size}); };
    return make<SimpleButton>(state(style.upColor), state(style.overColor), state(style.downColor));
}

Ref<BuiltInOnOffButton> drawOnOffButton(std::string_view onText, std::string_view offText, const OnOffStyle& style) {
    const TextStyle label{.size = style.size, .fontSize = style.fontSize};
    return make<BuiltInOnOffButton>(drawButtonState(onText, style.onColor, label),
                                    drawButtonState(offText, style.offColor, label), style.clickable);
}

Ref<Sprite> drawButtonState(std::string_view text, Rgb color, const TextStyle& style) {
    Ref<Sprite> state = drawBg(color, style.size.width, style.size.height);
    const Ref<TextField> label = drawText(text, style);
    // A text 16 high counts as 20, so in a state 50 high the label starts at 15.
    label->setY((style.size.height - label->textHeight() * LABEL_HEIGHT_FACTOR) / 2);
    state->setWidth(std::max(state->width(), label->width()));
    state->addChild(label);
    return state;
}

Ref<Sprite> drawBg(Rgb color, double width, double height, double alpha) {
    auto background = make<Sprite>();
    background->graphics().beginFill(color, alpha).drawRect({0, 0, width, height}).endFill();
    return background;
}

Ref<TextField> drawText(std::string_view text, const TextStyle& style) {
    auto field = make<TextField>();
    field->setDefaultTextFormat({.size = style.fontSize, .color = style.color, .bold = style.bold});
    field->setSize(style.size.width, style.size.height);
    field->setAutoSize(AutoSize::Center);
    field->setText(text);
    field->setSelectable(false);
    return field;
}

Ref<TextField> drawInputText(std::string_view text, const Callback<std::string>& update, const TextStyle& style) {
    Ref<TextField> field = drawText(text, style);
    field->setSelectable(true);
    field->setEditable(true);
    field->setBorder(0x000000);
    // The callback is copied, as the caller's reference may be gone when a key is pressed. The
    // field comes from the event, so its own listener need not hold a Ref to it.
    field->on(KeyEvent::KEY_DOWN, field, [update](const KeyData& key, Event& event) {
        if (key.key == Key::Enter) {
            update(event.currentTargetAs<TextField>()->text());
        }
    });
    return field;
}

Ref<Sprite> drawGroup(const Sprite::Children& objects, Order order, double spacing) {
    auto holder = make<Sprite>();
    for (const Ref<DisplayObject>& object : objects) {
        const double gap = holder->numChildren() > 0 ? spacing : 0;
        // The holder's extent so far decides the position, so each object is added before the next
        // is placed. Widths of 30 and 50 with a spacing of 10 give x 0 and 40.
        object->setPosition(order == Order::Horizontal ? Point{holder->width() + gap, 0}
                                                       : Point{0, holder->height() + gap});
        holder->addChild(object);
    }
    return holder;
}

void group(const Sprite::Children& objects, const GroupLayout& layout) {
    layout.centerElements ? groupInCells(objects, layout) : groupFreely(objects, layout);
}

void spread(const Sprite::Children& objects, const Rect& zone) {
    double spare = zone.width;
    for (const Ref<DisplayObject>& object : objects) {
        spare -= object->width();
    }
    double x = zone.x;
    for (const Ref<DisplayObject>& object : objects) {
        object->setX(x);
        // Three objects 20 wide in a zone of 100 leave 40, so each of the two gaps is 20. The
        // bound of 1 avoids dividing by zero for a single object, which stays at the left edge.
        x += object->width() + spare / std::max(1.0, objects.size() - 1.0);
    }
}

void arrange(const Ref<DisplayObject>& object, Size box, Align align) {
    // Relies on the order of Align, read as a grid of three by three: BottomCenter is 7, so row 2
    // and column 1. The index over 2 is the share of the free space that goes before the object.
    const int row = static_cast<int>(align) / 3;
    const int column = static_cast<int>(align) % 3;
    object->setPosition((box.width - object->width()) * column / 2, (box.height - object->height()) * row / 2);
}

void arrangeGraphic(const Ref<DisplayObject>& object, const Ref<DisplayObject>& reference, Align align) {
    // The reference's position is not used, so the object's parent has to share its origin.
    const auto stage = reference.as<Stage>();
    arrange(object,
            stage ? Size{stage->stageWidth(), stage->stageHeight()} : Size{reference->width(), reference->height()},
            align);
}

}

/*
 * Builds a panel whose parts sit in the container, above an optional backdrop, and finishes its
 * layout when it reaches the stage. Showing and hiding just change the parent and send an event.
 */
#include "lumo/widgets/BuiltInPopup.h"

#include "lumo/widgets/BuiltInGraphics.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvents.h"
#include "platform/input/SimpleButton.h"
#include "platform/text/TextField.h"

namespace quarrow::inline lumo {
namespace {

using namespace BuiltInGraphics;

constexpr double BACKDROP_ALPHA = 0.5;
constexpr ButtonStyle CLOSE_CROSS{
    .upColor = 0xFFAAAA, .textColor = 0xFFFFFF, .downColor = 0xFFFFFF, .overColor = 0xFF0000, .size = {30, 30}};

}

BuiltInPopup::BuiltInPopup(Size size, std::string_view title, const BuiltInPopupStyle& style) {
    if (style.modal) {
        // Added before the container to lie behind it. The size is provisional until layOut knows
        // the stage.
        _backdrop = addChild(drawBg(style.bgColor, 10, 10, BACKDROP_ALPHA));
    }
    addChild(container)->addChild(drawBg(style.color, size.width, size.height));

    const auto cross = container->addChild(drawButton("X", CLOSE_CROSS));
    arrange(cross, size, Align::TopRight);
    cross->on(MouseEvent::MOUSE_DOWN, this, &BuiltInPopup::hide);

    _title = container->addChild(drawText(title, {.size = size}));
    arrange(_title, size, Align::TopCenter);
    once(DisplayEvent::ADDED_TO_STAGE, this, &BuiltInPopup::layOut);
}

void BuiltInPopup::layOut() {
    if (_backdrop) {
        _backdrop->setSize(stage()->stageWidth(), stage()->stageHeight());
    }
    arrangeGraphic(container, stage());
    for (const Ref<DisplayObject>& child : children()) {
        for (const auto& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP}) {
            // Presses and releases on the backdrop or the panel go no further up than this popup.
            // The low priority lets other listeners on the same child run first.
            child->on(type, this, [](Event& event) { event.stopPropagation(); }, {.priority = -1});
        }
    }
}

// With a null parent, or the one it already has, the popup stays where it is.
void BuiltInPopup::display(const Ref<Sprite>& newParent) {
    if (newParent && newParent != parent()) {
        newParent->addChild(this);
    }
    dispatch(OPEN);
}

void BuiltInPopup::hide() {
    // Removed first, so that CLOSE listeners find the popup already without a parent.
    removeFromParent();
    dispatch(CLOSE);
}

}

/*
 * Shows a text on a page of fixed size, scaled to the stage and laid over a translucent veil.
 * Scrolling moves a window over the text field line by line, and a listener on the stage lifts the
 * panel whenever something is added.
 */
#include "lumo/widgets/DiagnosticPanel.h"

#include "lumo/display/DisplayObjectHelpers.h"
#include "lumo/widgets/BuiltInGraphics.h"
#include "platform/display/ClassicStage.h"
#include "platform/input/MouseEvents.h"
#include "platform/input/SimpleButton.h"
#include "platform/text/TextField.h"

namespace quarrow::inline lumo {
namespace {

using namespace BuiltInGraphics;

constexpr Size PAGE{640, 480};
constexpr Rgb PAGE_COLOR = 0xAAAAAA;
constexpr double VEIL_ALPHA = 0.5;
constexpr double FONT_SIZE = 8;
constexpr Size SCROLL_BUTTON{30, 30};
constexpr double GAP = 10;

}

void DiagnosticPanel::show(const std::string& text) {
    // A second call replaces the panel and its listener instead of stacking another.
    hide();
    ClassicStage& stage = ClassicStage::instance();
    _panel = drawBg(0xFFFFFF, stage.stageWidth(), stage.stageHeight(), VEIL_ALPHA);

    const Ref<Sprite> page = _panel->addChild(buildPage(text));
    DisplayObjectHelpers::scaleTo(&stage, page);
    // Comes after the scaling, because centring uses the page's final size.
    arrangeGraphic(page, &stage);

    stage.addChild(_panel);
    stage.on(DisplayEvent::ADDED, this, &DiagnosticPanel::keepOnTop);
}

void DiagnosticPanel::hide() {
    // The listener goes first, since keepOnTop needs _panel.
    ClassicStage::instance().offAll(this);
    DisplayObjectHelpers::safeRemoveParent(std::exchange(_panel, nullptr));
}

Ref<Sprite> DiagnosticPanel::buildPage(const std::string& text) {
    auto page = make<Sprite>();
    for (const int direction : {-1, 1}) {
        const auto button = page->addChild(drawButton(direction < 0 ? "-" : "+", {.size = SCROLL_BUTTON}));
        button->setPosition(PAGE.width + GAP, direction < 0 ? 0 : PAGE.height - button->height());
        button->on(MouseEvent::MOUSE_DOWN, this, [this, direction] { scrollBy(direction); });
    }
    page->addChild(drawBg(PAGE_COLOR, PAGE.width, PAGE.height));

    _text = page->addChild(make<TextField>());
    _text->setDefaultTextFormat({.font = "sans-serif", .size = FONT_SIZE, .bold = true});
    _text->setWordWrap(true);
    _text->setWidth(PAGE.width);
    _text->setAutoSize(AutoSize::Left);
    _text->setText(text);
    _firstLine = 0;
    // Moves nothing, but cuts the new text to the height of the page.
    scrollBy(0);

    const auto close = drawButton("close");
    // The page's width already takes in the scroll buttons, so the button is centred on both
    // together.
    close->setPosition((page->width() - close->width()) / 2, PAGE.height + GAP);
    page->addChild(close)->on(MouseEvent::MOUSE_DOWN, this, [this](Event& event) {
        event.stopImmediatePropagation();
        hide();
    });
    return page;
}

void DiagnosticPanel::scrollBy(int lines) {
    // With 50 lines the first line ranges from 0 to 49, so the last line can reach the top. The
    // inner bound keeps the range valid when there are no lines.
    _firstLine = std::clamp(_firstLine + lines, 0, std::max(0, _text->numLines() - 1));
    _text->setScrollRect(Rect{0, _firstLine * _text->lineHeight(0), PAGE.width, PAGE.height});
}

void DiagnosticPanel::keepOnTop() {
    ClassicStage& stage = ClassicStage::instance();
    stage.setChildIndex(_panel, stage.numChildren() - 1);
}

}

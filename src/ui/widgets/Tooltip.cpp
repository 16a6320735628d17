/*
 * Shows a bubble of text built from the pieces of "TooltipSkin". display attaches it to a
 * container, and a click or the mobile timer ends in hide, which detaches it and clears the timer
 * and id.
 */
#include "ui/widgets/Tooltip.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/loader/Classes.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/input/MouseEvents.h"
#include "platform/library/Clip.h"
#include "platform/text/TextField.h"

namespace quarrow::inline ui {
namespace {

constexpr double PADDING = 10;
constexpr double LINE_HEIGHT = 18;
constexpr double HIDE_DELAY_MS = 5000;

}

void Tooltip::construct() {
    Sprite::construct();
    const Ref<Clip> skin = Classes::getClip("TooltipSkin");
    _bg = addChild(skin->child("_bg"));
    _description = addChild(skin->child<TextField>("_description"));
    _description->setMultiline(true);
    _description->setWordWrap(true);
    _description->setAutoSize(AutoSize::Left);
    _description->setMouseEnabled(false);
    on(MouseEvent::CLICK, this, &Tooltip::hide);
}

void Tooltip::updateText(std::string_view text) {
    _description->setText(text);
    // Measured after the text is set, since wrapping decides the line count: three lines give 10 +
    // 18 * 3 = 64.
    _bg->setHeight(PADDING + LINE_HEIGHT * _description->numLines());
}

void Tooltip::display(const Ref<Sprite>& container) {
    container->addChild(this);
    if (settingsContext().isMobileLayout()) {
        // Showing the bubble again restarts the wait; an older timer would otherwise close it
        // early.
        disposeAndReset(_tooltipTimer);
        _tooltipTimer = OneShotTimer::after(HIDE_DELAY_MS, {this, &Tooltip::hide});
    }
}

void Tooltip::hide() {
    disposeAndReset(_tooltipTimer);
    id.reset();
    removeFromParent();
}

}

#include "ui/popups/system/ClassicInfoNotification.h"

#include "lumo/context/TamselConfig.h"
#include "platform/core/MainLoop.h"

namespace quarrow::inline ui {
namespace {

constexpr double MOBILE_FONT_GROWTH = 5;
/// What a line leaves free of the screen's width, for its margins and those of the frame.
constexpr double SIDE_ROOM = 200;

}

void ClassicInfoNotification::onOpaqueBgDisplayed() {
    if (displaying() || displayed()) {
        _delayTimer = MainLoop::instance().after(_delayMs, {this, &IMessageBox::hide});
    }
}

void ClassicInfoNotification::onKillEvent(Event& event) {
    if (isValidateEvent(event)) {
        hide();
    }
}

double ClassicInfoNotification::getDisplayObjectHeight(const Ref<DisplayObject>& element) const {
    const auto field = element.as<TextField>();
    return field ? field->textHeight() : element->height();
}

void ClassicInfoNotification::updateDescription(const Ref<TextField>& field, const std::string& text) {
    ClassicInfoMessageBox::updateDescription(field, text);
    if (!TamselConfig::instance().isMobile()) {
        return;
    }
    // Up to two lines' worth of characters is left unwrapped, and then only grows as far as the screen allows.
    double size = field->defaultTextFormat().size.value_or(0) + MOBILE_FONT_GROWTH;
    do {
        field->setFormat({.size = size--});
    } while (field->textWidth() > initialWidth() - SIDE_ROOM && size > 0);
}

void ClassicInfoNotification::resizeFrameTo(double width, double height) {
    ClassicInfoMessageBox::resizeFrameTo(width, height);
    if (_mbContent->contains(_mbDescription)) {
        _mbDescription->setY((_frameContainer->height() - _mbDescription->textHeight()) / 2);
    }
}

bool ClassicInfoNotification::hide() {
    disposeAndReset(_delayTimer);
    return ClassicInfoMessageBox::hide();
}

void ClassicInfoNotification::dispose() {
    disposeAndReset(_delayTimer);
    ClassicInfoMessageBox::dispose();
}

}

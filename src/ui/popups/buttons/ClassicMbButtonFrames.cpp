#include "ui/popups/buttons/ClassicMbButtonFrames.h"

#include "lumo/i18n/TextFieldManager.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "ui/popups/formaters/MobileContentFormater.h"

#include <fmt/format.h>

namespace quarrow::inline ui {
namespace {

/// What a label needs beyond its text before the button grows: less than its margins, as its font can still shrink.
constexpr double LABEL_ALLOWANCE = 22;
/// A larger font moves the label up by the difference.
constexpr double REFERENCE_FONT_SIZE = 16;
constexpr double DEFAULT_FONT_SIZE = 12;
/// How much narrower a label's field is beside an extra group, such as a price: the field otherwise reaches 3 pixels
/// into the group, so that a long label all but touched it ("ACHETER POUR" its price). With this the label keeps from
/// the group the margin that it keeps from the button's edge.
constexpr double GROUP_CLEARANCE = Mb::TF_H_MARGIN + 3;

}

ClassicMbButtonFrames::ClassicMbButtonFrames(int type, std::string_view size, double extraGroupSize,
                                             Mb::AutoAdjust adjust)
    : _frames{make<ClassicMbButtonFrame>(Mb::dataProvider().typeToUpFrame(type)),
              make<ClassicMbButtonFrame>(Mb::dataProvider().typeToDownFrame(type)),
              make<ClassicMbButtonFrame>(Mb::dataProvider().typeToOverFrame(type))},
      _type(type),
      _size(size),
      _extraGroupSize(extraGroupSize),
      _adjust(adjust) {}

void ClassicMbButtonFrames::setLabel(std::string label) {
    _label = std::move(label);
    ClassicMbButtonFrame& up = *frameUp();
    up.tf()->setText(_label);
    MobileContentFormater::formatButtonLabel(up.tf());
    if (internalAllowFrameResize()) {
        grow();
    }
    up.setFrameSize(sizeInt());
    up.setLabelWidth(sizeInt() - _extraGroupSize - 2 * Mb::TF_H_MARGIN - groupClearance());
    const double fontSize = up.tf()->defaultTextFormat().size.value_or(DEFAULT_FONT_SIZE);
    up.tf()->setY(toInt32(Mb::typeToVerticalOffset(_type) - std::max(0.0, fontSize - REFERENCE_FONT_SIZE)));
    onGeometryUpdate();

    frameDown()->updateFromFrame(up, internalAllowTextResize());
    frameHover()->updateFromFrame(up, internalAllowTextResize());
    if (internalAllowTextResize()) {
        TextFieldManager::instance().fitText(up.tf());
    }
}

void ClassicMbButtonFrames::grow() {
    const double needed = _extraGroupSize + textWidth() + LABEL_ALLOWANCE + groupClearance();
    while (sizeInt() < needed && Mb::getUpperSize(_size) != _size) {
        const std::string smaller = std::exchange(_size, std::string(Mb::getUpperSize(_size)));
        Log::debug(fmt::format(
            "Warning: resizing button to its next bigger available size [ {} ] => [ {} ], label: {} size: {} VS {}",
            smaller, _size, frameUp()->labelText(), sizeInt(), needed));
    }
}

double ClassicMbButtonFrames::groupClearance() const {
    return _extraGroupSize > 0 ? GROUP_CLEARANCE : 0;
}

double ClassicMbButtonFrames::height() const {
    const Ref<DisplayObject>& mid = frameUp()->slices().mid;
    return mid ? mid->height() : frameUp()->tf()->height();
}

void ClassicMbButtonFrames::dispose() {
    for (const auto& frame : _frames) {
        frame->removeAndDispose();
    }
    onGeometryUpdate = {};
    Object::dispose();
}

}

/*
 * Builds one look of a button from three slices and a label, and can copy its width and text from
 * another frame. The slices are added before the label, so the label lies on top. Without a record
 * the slices stay null and the label is made here.
 */
#include "ui/popups/buttons/ClassicMbButtonFrame.h"

#include "lumo/i18n/TextFieldManager.h"
#include "platform/core/Numbers.h"
#include "ui/popups/formaters/MobileContentFormater.h"

namespace quarrow::inline ui {
namespace {

/// The middle slice reaches this far under the right one, so that no seam shows.
constexpr double SEAM_OVERLAP = 0.3;
constexpr double LABEL_X = 16;
constexpr double LABEL_SLACK = 6;

Ref<TextField> bareLabel() {
    auto label = make<TextField>(TextFormat{.font = "Trebuchet MS Bold", .size = 23, .color = 0xFFFFFF});
    label->setEmbedFonts(true);
    label->setAutoSize(AutoSize::Center);
    label->setSelectable(false);
    return label;
}

}

void ClassicMbButtonFrame::fitBg(const ThreeSlices& slices, double width) {
    const auto& [left, mid, right] = slices;
    if (!left || !mid || !right) {
        return;
    }
    left->setPosition(0, 0);
    mid->setPosition(left->width(), 0);
    // With a width of 206 and ends of 20 each, the middle starts at 20 and is 166.3 wide; it ends
    // at 186.3, just under the right slice at 186.
    mid->setWidth(width - left->width() - right->width() + SEAM_OVERLAP);
    right->setPosition(width - right->width(), 0);
}

ClassicMbButtonFrame::ClassicMbButtonFrame(std::optional<ButtonFrameRecord> record)
    : _slices(record ? record->slices : ThreeSlices{}), _label(record ? record->label : bareLabel()) {}

void ClassicMbButtonFrame::construct() {
    for (const Ref<DisplayObject>& slice : {_slices.left, _slices.mid, _slices.right}) {
        if (slice) {
            addChild(slice);
        }
    }
    MobileContentFormater::formatButtonLabel(addChild(_label));
}

void ClassicMbButtonFrame::setLabelWidth(double width) {
    _label->setX(LABEL_X);
    _label->setWidth(width + LABEL_SLACK);
}

void ClassicMbButtonFrame::updateFromFrame(const ClassicMbButtonFrame& source, bool fit) {
    setFrameSize(source.totalWidth());
    _label->setWidth(source._label->width());
    _label->setText(source.labelText());
    _label->setPosition(source._label->position());
    // The text is fitted only once the source's width and text are in place.
    if (fit) {
        TextFieldManager::instance().fitText(_label);
    }
    MobileContentFormater::formatButtonLabel(_label);
}

int ClassicMbButtonFrame::totalWidth() const {
    // Read back from the right slice, so after fitBg it is the width given there, rounded; a bare
    // label has 0.
    return _slices.right ? roundToInt(_slices.right->x() + _slices.right->width()) : 0;
}

}

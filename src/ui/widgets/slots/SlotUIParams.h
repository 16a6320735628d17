#pragma once

#include <string>

namespace quarrow::inline ui {

/// The pictures and the layout of a slot selector. Names are picture-button ids; what has no name is left out.
struct SlotUIParams {
    std::string slotBtnSymName{};
    /// The texture that replaces the button on the current slot.
    std::string slotSelectedBtnSymName{};
    /// The pulsing arrows beside the current slot, and how far they overlap it.
    std::string slotLeftArrowSymName{};
    std::string slotRightArrowSymName{};
    double slotArrowOffset = 0;

    /// Free-standing arrows, and those beside the row: both step one slot.
    std::string navLeftArrowSymName{};
    std::string navRightArrowSymName{};
    std::string btnNavLeftArrowSymName{};
    std::string btnNavRightArrowSymName{};
    std::string groupNavLeftArrowSymName{};
    std::string groupNavRightArrowSymName{};

    /// Shown in place of an arrow that cannot move.
    std::string btnNavLeftArrowDisabledSymName{};
    std::string btnNavRightArrowDisabledSymName{};
    std::string groupNavLeftArrowDisabledSymName{};
    std::string groupNavRightArrowDisabledSymName{};

    bool slotTopIconCentered = false;
    double slotTopIconVSpacing = 0;
    /// Centres the row with that gap, instead of spreading it over the area.
    bool useFixedHSpacing = false;
    double fixedHSpacing = 0;
    /// Pads a short group with dots.
    bool autoFillGroupWithViewPlaceHolders = true;
};

}

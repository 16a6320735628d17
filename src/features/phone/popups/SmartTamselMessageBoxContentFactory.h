#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/text/TextField.h"

#include <string>

namespace quarrow::inline features {

/// What a button of a phone popup is: its flags, its label and, for a price button, its price.
struct SmartButtonDescription {
    int type = 0;
    std::string label;
    std::string price;
};

/// Builds the text fields and the buttons of the phone's popups, whose buttons are bare white labels.
class SmartTamselMessageBoxContentFactory {
public:
    static constexpr int SMALL_CONFIRM = 0;
    static constexpr int BIG_CONFIRM = 1;
    static constexpr int CURRENCY = 8;
    static constexpr int ANIMATED = 16;
    static constexpr int CHECK = 32;

    static constexpr Rgb TITLE_COLOR = 0x3A3A3A;
    static constexpr double STAGE_WIDTH = 640;

    /// 0 for the sizes asks for the defaults: 62 points, 620 wide, the height left alone.
    static Ref<TextField> createTitle(double size = 0, double width = 0, double height = 0, bool multiline = false,
                                      Rgb color = TITLE_COLOR);
    static Ref<TextField> createDescription(double size = 0, double width = 0, double height = 0);
    /// A price button, a check box or a text button; the label in upper case.
    static Ref<DisplayObject> createButton(const SmartButtonDescription& description);
    static Ref<TextField> createMainButtonLabel();
    static Ref<TextField> createSubButtonLabel();
};

}

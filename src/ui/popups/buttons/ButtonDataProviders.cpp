/*
 * Turns a colour type and a state word into one button look: a label field and three pictures. The
 * type picks a row of a table, which gives the start of the picture names and the skeleton that
 * holds the label. The pictures come from the provider's own package, but the skeleton is looked
 * up by its full name, so the mobile and the web skins take their labels from the same symbols.
 */
#include "ui/popups/buttons/ButtonDataProviders.h"

#include "lumo/loader/Classes.h"
#include "platform/library/Clip.h"
#include "ui/popups/buttons/ClassicMbButtonDefs.h"

#include <fmt/format.h>

#include <array>

namespace quarrow::inline ui {
namespace {

// The skeletons: symbols that hold the label field.
constexpr std::string_view STANDARD_BTN = "mb.ButtonSkel";
constexpr std::string_view T_MINI_BTN = "mb.MiniButtonSkel";
constexpr std::string_view T_TAB_BTN = "mb.TabButtonSkel";
constexpr std::string_view T_MINI_TAB_BTN = "mb.MiniTabButtonSkel";

struct Skin {
    std::string_view prefix;
    std::string_view skeleton;
};

/// By colour type.
constexpr std::array<Skin, 14> SKINS{{
    {"BDDis", STANDARD_BTN},
    {"BDOrange", STANDARD_BTN},
    {"BDGreen", STANDARD_BTN},
    {"BDRed", STANDARD_BTN},
    {"BDBlue", STANDARD_BTN},
    {"MBDOrange", T_MINI_BTN},
    {"TBD", T_TAB_BTN},
    {"BDFb", STANDARD_BTN},
    {"MBDGreen", T_MINI_BTN},
    {"BDPurple", STANDARD_BTN},
    {"MBDPurple", T_MINI_BTN},
    {"MBDDis", T_MINI_BTN},
    {"MBDBlue", T_MINI_BTN},
    {"MTBD", T_MINI_TAB_BTN},
}};

}

Ref<Sprite> ButtonDataProviderCommon::createCloseButton() {
    return Classes::getClip(_package + ".CloseButtonFull");
}

std::optional<ButtonFrameRecord> ButtonDataProviderCommon::frameOf(int type, std::string_view state) const {
    // The type is the index into SKINS, so the rows must keep the order of Mb::ColorType. A number
    // outside 0 to 13 gives no record, which ClassicMbButtonFrame takes as a bare label.
    if (type < 0 || type >= std::ssize(SKINS)) {
        return std::nullopt;
    }
    const Skin& skin = SKINS[type];
    // In the package "mobile.mb", type 2 with "Up" and "Left" asks for "mobile.mb.BDGreenUpLeft".
    const auto slice = [&](std::string_view piece, std::string name) {
        auto picture =
            Classes::getInstance(fmt::format("{}.{}{}{}", _package, skin.prefix, state, piece)).as<DisplayObject>();
        picture->setName(std::move(name));
        return picture;
    };
    return ButtonFrameRecord{Classes::getClip(skin.skeleton)->child<TextField>("_label"),
                             {slice("Left", "_left"), slice("Mid", "_mid"), slice("Right", "_right")}};
}

Ref<DisplayObject> MobileButtonDataProvider::createCFSTabBg() {
    return Classes::getInstance("CFSBg").as<DisplayObject>();
}

std::optional<ButtonFrameRecord> MobileButtonDataProvider::typeToDownFrame(int type) {
    return type == Mb::T_TAB || type == Mb::T_MINI_TAB ? frameOf(type, "Down") : typeToUpFrame(type);
}

}

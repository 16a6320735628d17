#include "features/phone/tutorial/SmartTypeConverter.h"

#include "features/tutorial/ITutorialLayer.h"

#include <array>
#include <string_view>
#include <utility>

namespace quarrow::inline features {
namespace {

using Layer = ITutorialLayer;

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> CLASSES{{
    {"MapMenuScreen", "SmartSelectorScreen"},
    {"views.screen::MapMenuScreen", "views.screen::SmartSelectorScreen"},
    {"GridScreen", "SmartGridScreen"},
    {"views.screen::GridScreen", "views.screen::SmartGridScreen"},
}};

/// The tablet's dialogs with Velanne stand where the phone has its menu bars; the phone seats her at the right edge,
/// clear of the lives bar, and gives the grid layouts its band above the grid.
constexpr std::array<std::pair<int, int>, 8> LAYOUTS{{
    {Layer::LAYOUT_DEFAULT, Layer::LAYOUT_SMART_EMPTY},
    {Layer::LAYOUT_BIG_GRIDS, Layer::LAYOUT_SMART_EMPTY},
    {Layer::LAYOUT_MAP, Layer::LAYOUT_SMART_SIT_BIG_RIGHT},
    {Layer::LAYOUT_PITCH_TOP, Layer::LAYOUT_SMART_SIT_BIG_RIGHT},
    {Layer::LAYOUT_PITCH_NORMAL, Layer::LAYOUT_SMART_SIT_BIG_RIGHT},
    {Layer::LAYOUT_OOL_BOTTOM, Layer::LAYOUT_SMART_SIT_BIG_RIGHT},
    {Layer::LAYOUT_UPPER_LEFT, Layer::LAYOUT_SMART_EMPTY},
    {Layer::LAYOUT_CARD_TUTO, Layer::LAYOUT_SMART_EMPTY},
}};

}

std::string SmartTypeConverter::convertClassName(const std::string& name) const {
    for (const auto& [tablet, phone] : CLASSES) {
        if (name == tablet) {
            return std::string(phone);
        }
    }
    return name;
}

int SmartTypeConverter::convertLayout(int layoutId) const {
    for (const auto& [tablet, phone] : LAYOUTS) {
        if (layoutId == tablet) {
            return phone;
        }
    }
    return layoutId;
}

}

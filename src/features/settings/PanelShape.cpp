#include "features/settings/PanelShape.h"

#include "domain/persistence/TamselDataStore.h"
#include "features/ads/RemoveAdsVGHelper.h"
#include "features/settings/OptionDockContent.h"
#include "lumo/context/SettingsContext.h"

#include <cmath>

namespace quarrow::inline features {
namespace {

/// The tablet's body, and how far it slides.
constexpr double SIDE_WIDTH = 360;
constexpr double SIDE_TRAVEL = 366;
constexpr double SIDE_BUTTON_X = 362;
constexpr double SIDE_BUTTON_SINK = 2;

/// The pages are the tablet's, drawn for its stage.
constexpr double PAGE_HEIGHT = 768;
/// The phone's wooden top edge, and the space under it before a page's first entry.
constexpr double TOP_BAR_HEIGHT = 28;
constexpr double PAGE_MARGIN = 24;
/// The room under the toggles, for the purchase buttons.
constexpr double PURCHASES_HEIGHT = 140;

PanelShape tablet() {
    const double height = double(settingsContext().HEIGHT);
    return {.edge = PanelShape::Edge::Right,
            .body = {SIDE_WIDTH, height},
            .shown = {0, 0},
            .hidden = {-SIDE_TRAVEL, 0},
            .page = {0, 0},
            .togglesBottom = height - PURCHASES_HEIGHT};
}

/// Over a grid the pause page's entries come first: what stands above them on the tablet, the grid's mission, the
/// phone shows on its own pause screen, above the panel.
PanelShape phone(bool overAGrid) {
    const SettingsContext& settings = settingsContext();
    const double firstEntry = overAGrid ? OptionDockContent::FIRST_ROW_Y : OptionDockContent::PICTURE_Y;
    const double pageY = TOP_BAR_HEIGHT + PAGE_MARGIN - firstEntry;
    const double togglesBottom = PAGE_HEIGHT - PURCHASES_HEIGHT;
    // The purchase buttons show when the removal of ads can be bought, the restoring only along with it. The panel is
    // shaped again on each screen, and the first time before the progress is read.
    const bool purchases = TamselDataStore::ready() && RemoveAdsVGHelper::isRemoveAdsBuyable();
    const double below = purchases ? PURCHASES_HEIGHT : PAGE_MARGIN;
    const double height = pageY + togglesBottom + below;
    return {.edge = PanelShape::Edge::Top,
            .body = {double(settings.WIDTH), height},
            .shown = {0, settings.HEIGHT - height},
            .hidden = {0, double(settings.HEIGHT)},
            .page = {std::trunc((settings.WIDTH - MobileDockContent::PAGE_WIDTH) / 2), pageY},
            .togglesBottom = togglesBottom};
}

}

PanelShape PanelShape::current(bool overAGrid) {
    return settingsContext().isSmartLayout ? phone(overAGrid) : tablet();
}

Point PanelShape::sideButtonAt(Size button) const {
    if (edge == Edge::Top) {
        // Where the tablet's stands when its panel is closed, and on the body's edge.
        return {SIDE_BUTTON_X - SIDE_TRAVEL, SIDE_BUTTON_SINK - button.height};
    }
    return {SIDE_BUTTON_X, body.height - button.height + SIDE_BUTTON_SINK};
}

}

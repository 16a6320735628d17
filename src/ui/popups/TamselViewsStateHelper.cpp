/*
 * Looks up the three layers that lie over the screens and saves, sets or restores their visibility
 * as one. The lookup is made afresh on each call.
 */
#include "ui/popups/TamselViewsStateHelper.h"

#include "ui/popups/TamselMessageBoxManager.h"

#include <algorithm>

namespace quarrow::inline ui::TamselViewsStateHelper {
namespace {

struct SidePanel {
    Ref<DisplayObject> root;
};

}

Ref<DisplayObject>& sidePanelRoot() {
    return Runtime::get<SidePanel>().root;
}

Ref<DisplayObject> mbScreenShot() {
    const Ref<ScreenShot>& capture = TamselMessageBoxManager::instance().screenshot();
    return capture ? capture->image : nullptr;
}

Ref<DisplayObject> mbRoot() {
    return TamselMessageBoxManager::instance().defaultRoot();
}

std::array<Ref<DisplayObject>, LAYER_COUNT> allContainers() {
    // The order gives each index of Visibilities its meaning, in saveAll() as in restoreAll().
    return {sidePanelRoot(), mbScreenShot(), mbRoot()};
}

Visibilities saveAll() {
    Visibilities saved{};
    std::ranges::transform(allContainers(), saved.begin(), [](const auto& layer) { return layer && layer->visible(); });
    return saved;
}

void setAll(bool visible) {
    // Needs one value for each layer: any left out would be false and hide its layer.
    restoreAll({visible, visible, visible});
}

void restoreAll(const Visibilities& saved) {
    const auto layers = allContainers();
    for (std::size_t index = 0; index < LAYER_COUNT; ++index) {
        if (layers[index]) {
            layers[index]->setVisible(saved[index]);
        }
    }
}

}

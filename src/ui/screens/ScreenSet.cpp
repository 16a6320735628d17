/*
 * Creates the screens of a change from the bottom up and gathers the packs and pictures they need.
 * Nothing is loaded or displayed here, but the screens exist afterwards, so a set that is not used
 * needs disposeScreens.
 */
#include "ui/screens/ScreenSet.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Error.h"
#include "ui/screens/ISettingsView.h"

#include <algorithm>

namespace quarrow::inline ui {

ScreenSet ScreenSet::build(std::vector<ScreenKind> kinds, const Ref<Object>& params) {
    ScreenSet set{.kinds = std::move(kinds), .params = params};
    const Ref<ISettingsView> panel = settingsView();
    const PackIds panelPacks = panel ? panel->assetAtlas() : PackIds{};
    const auto isListed = [&](const std::string& id) { return std::ranges::count(set.packIds, id) > 0; };

    for (const ScreenKind& kind : set.kinds) {
        const Ref<Screen> screen = set.screens.emplace_back(kind(params));
        screen->screenWidth = settingsContext().WIDTH;
        screen->screenHeight = settingsContext().HEIGHT;

        const PackIds& declared = screen->packageIds();
        // With a bottom screen declaring a and b and a panel pack p, the list is a, b, p. A
        // layered screen with b passes and makes it b, a, b, p, p; one with c throws, after the
        // screens built so far are disposed of.
        if (!set.packIds.empty() && !std::ranges::all_of(declared, isListed)) {
            set.disposeScreens();
            throw Error("package ID must be common between layered screens");
        }
        set.packIds.insert(set.packIds.begin(), declared.begin(), declared.end());
        set.packIds.insert(set.packIds.end(), panelPacks.begin(), panelPacks.end());
        set.pictures.insert(screen->externalAssets().begin(), screen->externalAssets().end());
    }
    return set;
}

void ScreenSet::disposeScreens() const {
    for (const Ref<Screen>& screen : screens) {
        if (!screen->disposed()) {
            screen->dispose();
        }
    }
}

}

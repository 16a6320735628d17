#pragma once

#include "lumo/utils/ElementHolder.h"
#include "platform/display/Sprite.h"

#include <map>

namespace quarrow::inline features {

/// Built by every screen that offers the settings: it rebuilds the side panel for that screen and shows it.
class MenuSettingsGroup : public Sprite, public ElementHolder {
public:
    /// The context is the screen, an IPausableGrid, or empty.
    explicit MenuSettingsGroup(const Ref<Object>& context = nullptr) : _context(context) {}

    /// Tells the panel that this screen no longer shows it.
    void clear();

    /// The panel's buttons as they were for this screen: "fscreenButton", "soundButton", "musicButton",
    /// "soundDisabledButton" and "musicDisabledButton".
    Ref<Object> element(std::string_view name) const override;

private:
    void construct() override;

    Weak<Object> _context;
    std::map<std::string, Ref<Object>, std::less<>> _buttons;
};

}

#pragma once

#include "lumo/loader/Registry.h"
#include "platform/display/Sprite.h"

#include <optional>

namespace quarrow::inline features {

/// Shows an icon in the top right corner for a moment when the network is lost or found.
class ConnectivityHint : public Object {
public:
    explicit ConnectivityHint(const Ref<Sprite>& container);

    /// Builds the icons from the current packs. Notices before the first call are dropped.
    void refresh();

private:
    void onNetChanged(Registry::Notice notice);
    void removeIcons();

    Weak<Sprite> _container;
    Ref<DisplayObject> _on;
    Ref<DisplayObject> _off;
    std::optional<Registry::Notice> _lastStateDisplayed;
};

}

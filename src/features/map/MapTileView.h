#pragma once

#include "domain/gamedata/MapPositions.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline features {

/// The decor beside a treasure step: grey until the treasure has been found.
class MapTileView final : public Sprite {
public:
    explicit MapTileView(MapTile tile) : _tile(std::move(tile)) {}

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Turns to colour in a burst, and then calls back. Does nothing when enabled.
    void unlock(const Callback<>& onComplete);

private:
    void construct() override;
    void show(const Ref<Image>& image);

    MapTile _tile;
    Ref<Image> _grey;
    Ref<Image> _colored;
    bool _enabled = false;
};

}

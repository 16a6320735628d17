/*
 * Keeps a grey and a coloured image ready and shows one at a time, since show() clears every child
 * before adding its own.
 */
#include "features/map/MapTileView.h"

#include "ui/effects/map/TreasureFx.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline features {

void MapTileView::construct() {
    Sprite::construct();
    _grey = createImage(_tile.lockedName());
    _colored = createImage(_tile.activeName());
    setPosition(_tile.position);
    show(_grey);
}

void MapTileView::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) {
        show(enabled ? _colored : _grey);
    }
}

// _enabled stays false here, so a later setEnabled(true) calls show() again and removes the burst.
void MapTileView::unlock(const Callback<>& onComplete) {
    if (!_enabled) {
        show(_colored);
        addChild(make<TreasureFx>(onComplete))->setPosition(_colored->width() / 2, _colored->height() / 2);
    }
}

void MapTileView::show(const Ref<Image>& image) {
    removeChildren();
    addChild(image);
}

}

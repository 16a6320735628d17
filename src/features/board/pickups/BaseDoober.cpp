/*
 * Builds the picture, hides it, centres it on its cell and starts the pop-in, whose two callbacks
 * reach the subclass hooks.
 */
#include "features/board/pickups/BaseDoober.h"

#include "features/board/GridAssetProvider.h"
#include "ui/effects/pickups/DooberAppearFx.h"

namespace quarrow::inline features {

void BaseDoober::wire(Wiring& wiring) {
    Sprite::wire(wiring);
    wiring.inject(_sessionModel, "sessionModel");
}

void BaseDoober::construct() {
    Sprite::construct();
    _content = addChild(createContent(_sizeClass, _kind));
    _content->setAlpha(0);
    // The size comes from the content, which must be added first: a 30 wide picture on a cell
    // centred at x 120 starts at 105.
    setPosition(_cell.center() - Point{width(), height()} / 2);
    make<DooberAppearFx>(_content, Callback<>{this, &BaseDoober::onHalfIntro},
                         Callback<>{this, &BaseDoober::onFullIntro});
}

Ref<Sprite> BaseDoober::createContent(int sizeClass, int kind) {
    return GridAssetProvider::createDooberSprite(sizeClass, kind);
}

}

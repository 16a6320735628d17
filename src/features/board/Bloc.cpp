/*
 * Shows a cell's state as a single picture child, which showState() replaces whenever setState()
 * brings a different code. Prefilled states get a still icon, while the others get their sprite
 * from GridAssetProvider, animated except at construction.
 */
#include "features/board/Bloc.h"

#include "features/board/GridAssetProvider.h"
#include "ui/effects/FxParts.h"

namespace quarrow::inline features {

namespace {

constexpr double DIMMED_ALPHA = 0.25;

}

void Bloc::construct() {
    Sprite::construct();
    showState(false);
}

void Bloc::setState(CellCode state) {
    if (state != _state) {
        _state = state;
        showState(true);
    }
}

void Bloc::showState(bool animate) {
    removeChild(_content);
    if (Grid::prefillStateFromState(_state) != 0) {
        _content = make<Sprite>();
        _content->addChild(FxParts::image(
            GridAssetProvider::sizedName(Grid::isPlain(_state) ? "icon_prefill" : "icon_grey_gem", _sizeModel)));
    } else {
        _content = GridAssetProvider::blockStateToSprite(_state, _sizeModel, nullptr, animate);
    }
    // Looked up after the old picture is gone, so the index is current and the new picture lands
    // directly beneath the mark.
    const auto mistake = childByName("mistake");
    addChildAt(_content, mistake ? childIndex(mistake) : numChildren());
}

void Bloc::setBoosterSelectorMode(bool on) {
    setAlpha(on ? DIMMED_ALPHA : 1);
}

}

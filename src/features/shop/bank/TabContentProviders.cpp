/*
 * Empties a tab's root and drops its button registry; clear() then makes a new registry for the
 * next refresh, dispose() does not.
 */
#include "features/shop/bank/TabContentProviders.h"

namespace quarrow::inline features {

void EmptyTabContentProvider::clear() {
    if (_root) {
        _root->removeChildren();
    }
    _buttonHelper->dispose();
    _buttonHelper = make<ClassicButtonHelper>();
}

void EmptyTabContentProvider::dispose() {
    _buttonHelper->dispose();
    if (_root) {
        _root->removeChildren();
    }
    EventDispatcher::dispose();
}

}

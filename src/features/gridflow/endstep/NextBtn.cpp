/*
 * Wraps the library symbol's picture, and stays empty when there is none.
 */
#include "features/gridflow/endstep/NextBtn.h"

#include "lumo/loader/Classes.h"

namespace quarrow::inline features {

void NextBtn::construct() {
    Sprite::construct();
    if (const auto picture = Classes::getInstance(SYMBOL).as<DisplayObject>()) {
        addChild(picture);
    }
}

}

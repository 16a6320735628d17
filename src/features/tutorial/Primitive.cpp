#include "features/tutorial/Primitive.h"

#include "platform/display/Graphics.h"

namespace quarrow::inline features {

void Primitive::draw(Graphics& graphics) const {
    if (_shape == Shape::Oval) {
        graphics.drawEllipse(_box);
    } else {
        graphics.drawRect(_box);
    }
}

}

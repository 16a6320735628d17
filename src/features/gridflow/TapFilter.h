#pragma once

#include "platform/input/MouseEvents.h"

#include <utility>

namespace quarrow::inline features {

/// One tap arrives as a touch and then as a click. This lets only the first of the two count.
class TapFilter {
public:
    bool accepts(const Event& event) {
        if (event.type() == MouseEvent::TOUCH_BEGIN) {
            _touched = true;
            return true;
        }
        return event.type() == MouseEvent::CLICK && !std::exchange(_touched, false);
    }

private:
    bool _touched = false;
};

}

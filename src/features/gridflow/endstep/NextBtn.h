#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline features {

/// The Next button of the end-of-step popup, the symbol "NextBtn" of the popup's library, which the tutorial's hand
/// points at. The tablet's end-of-step popups lead on with their Continue and Retry buttons and show none.
class NextBtn final : public Sprite {
public:
    static constexpr const char* SYMBOL = "NextBtn";

protected:
    void construct() override;
};

}

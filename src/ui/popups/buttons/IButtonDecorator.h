#pragma once

#include "lumo/display/FixedSizeContainer.h"

namespace quarrow::inline ui {

/// A decoration behind a popup button.
class IButtonDecorator {
public:
    virtual ~IButtonDecorator() = default;

    /// Empty when there is nothing to show. The offsets hold once it has been asked for.
    virtual Ref<Sprite> content() = 0;
    /// Where the decoration and the button's body sit in the button.
    virtual Point contentOffset() const = 0;
    virtual Point rootContentOffset() const = 0;

    /// Puts a second part, if there is one, on the popup's picture. Buttons count from 1.
    virtual void attachTo(const Ref<FixedSizeContainer>& container, int buttonIndex, int buttonCount) = 0;
};

}

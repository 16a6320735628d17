#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline platform {

/// What a button shows for what the mouse does.
enum class ButtonState { Up, Over, Down };

/// Makes a classic sprite take input as one object, under the hand cursor, and reports each state that it should show.
void makeButton(Sprite& button, const Callback<ButtonState>& show);

/// A button of the classic layer that shows one of three objects.
class SimpleButton : public Sprite {
public:
    /// `hit` is never drawn: it gives the area that takes the pointer. Without it the state on show does.
    SimpleButton(Ref<DisplayObject> up, Ref<DisplayObject> over, Ref<DisplayObject> down,
                 const Ref<DisplayObject>& hit = nullptr);

    /// In the order of ButtonState.
    const std::array<Ref<DisplayObject>, 3>& states() const { return _states; }

protected:
    void construct() override;

private:
    void show(ButtonState state);

    std::array<Ref<DisplayObject>, 3> _states;
};

}

#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline ui {

/// Connects buttons of the classic layer to their callbacks, and drives their up, down and over frames. A button is a
/// ClassicMbButton, a clip with those frames, or any sprite whose child "_bg" is one. A faded button is ignored.
class ClassicButtonHelper : public Object {
public:
    /// The first registration of a button stays.
    void registerButton(const Ref<Sprite>& button, const Callback<>& callback = {});
    void unregisterButton(const Ref<Sprite>& button);

    /// Disposes of the registered buttons too.
    void dispose() override;

protected:
    /// What takes the mouse for the button.
    virtual Ref<Sprite> buttonToContent(const Ref<Sprite>& button) const;
    virtual void setButtonFrame(const Ref<Sprite>& button, int frame);

    virtual void onButtonOver(Event& event);
    virtual void onButtonOut(Event& event);
    virtual void onButtonDown(Event& event);
    virtual void onButtonUp(Event& event);
    virtual void onButtonClick(Event& event);

private:
    struct Registration {
        Ref<Sprite> button;
        Callback<> callback;
    };

    Registration registrationOf(const Event& event) const;
    Registration opaqueRegistrationOf(const Event& event) const;

    std::vector<Registration> _buttons;
};

}

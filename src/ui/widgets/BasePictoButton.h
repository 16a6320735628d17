#pragma once

#include "platform/display/Sprite.h"
#include "platform/input/TouchEvents.h"
#include "ui/widgets/ButtonEvent.h"
#include "ui/widgets/ButtonManager.h"

#include <any>

namespace quarrow::inline ui {

/// A button of the GPU scene that shows one picture for each state and sends ButtonEvent::TRIGGERED. It reacts only
/// when the tutorial allows it, and only if it wins the ButtonManager's arbitration.
class BasePictoButton : public Sprite, public IInputHandler {
public:
    enum class State { Up, Over, Down, Active };

    /// Whatever the button stands for.
    std::any tag;
    /// Reacts whatever the tutorial says.
    bool alwaysAllowed = false;

    /// Attach and detach the touch handling.
    virtual void registerListener();
    virtual void unregisterListener();

    /// A selected button shows its active picture and ignores touches.
    bool selected() const { return _selected; }
    virtual void setSelected(bool selected);
    bool enabled() const { return touchable(); }
    virtual void setEnabled(bool enabled) { setTouchable(enabled); }
    /// The base name of the pictures.
    const std::string& id() const { return _id; }
    virtual void setId(std::string id);

    virtual bool hasMoreThanNormalState() const;
    void activationCanceled() override { showState(State::Up); }

protected:
    explicit BasePictoButton(std::string id) : _id(std::move(id)) {}
    void construct() override;

    /// What the subclass shows for a state, such as a texture or a sprite; empty when the state has no picture.
    virtual Ref<Object> stateImg(State /*state*/) const { return nullptr; }
    /// Is never given an empty picture.
    virtual void setCurrentDisplayedState(const Ref<Object>& picture) = 0;
    void showState(State state);

    virtual bool isAllowed();
    virtual void onTouch(const TouchData& event);
    virtual void onTriggered();
    virtual void autoRelease() { showState(State::Up); }
    /// The object whose touches count.
    virtual Ref<DisplayObject> touchArea() { return this; }

    /// Triggers on the press instead of the release.
    bool hitDown = false;

private:
    void onPress(const Touch& touch);
    void onRelease(const Touch& touch);
    bool isHit(const Touch& touch, const Ref<DisplayObject>& space);

    std::string _id;
    bool _selected = false;
};

}

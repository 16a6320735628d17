#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline lumo {
class LoaderDisplayObject;
}

namespace quarrow::inline features {

class PinButton;

/// One step of a map, as the screen, its mediator and the tutorial see it.
class IPinGroup : public Sprite {
public:
    /// A tap that the tutorial allows.
    static constexpr EventType<> CLICKED{"btnClicked"};
    /// The pin is about to take the marker.
    static constexpr EventType<> CHANGE{"change"};
    /// The answer to doUnlock.
    static constexpr EventType<> COMPLETE{"complete"};

    /// The type is that of a MapPositions::Step.
    virtual void buildPin(std::string_view type, int stepIndex, int number) = 0;
    virtual void buildStars(int count, bool animate = false) = 0;
    virtual void playIntroAnim() {}
    virtual int activeStars() const = 0;
    virtual Ref<PinButton> pin() const = 0;
    /// Of the step, on the screen. The group itself stays at the origin.
    virtual Point stepPosition() const = 0;
    /// The step's index on the map.
    virtual int level() const = 0;

    virtual void setPlayerAvatar(const Ref<LoaderDisplayObject>& picture) = 0;
    virtual void setFriendAvatar(const Ref<LoaderDisplayObject>& picture, const std::string& userId) = 0;
    virtual bool addSideFriend(const Ref<LoaderDisplayObject>& picture, const std::string& userId) = 0;
    virtual void flushFriends() = 0;
    virtual std::vector<std::string> friendIds() const = 0;

    /// The marker stays until another pin is made current.
    virtual void unSetCurrent() = 0;
    virtual void setCurrent() = 0;
    virtual void doUnlock() = 0;

    bool enabled = true;
};

}

#pragma once

#include "platform/core/Object.h"

namespace quarrow::inline platform {
class EventDispatcher;
class Texture;
}

namespace quarrow::inline ui {

/// What popups need of the screens beneath them. The screen controller implements it.
class IPopupScreens {
public:
    virtual ~IPopupScreens() = default;

    /// Where the screen events are sent.
    virtual Ref<EventDispatcher> dispatcher() const = 0;
    virtual bool isInTransition() const = 0;
    /// Whether the new screens are in place but still fading in: not displayed yet.
    virtual bool isFadingIn() const = 0;
    /// Whether a current screen is of that class, such as "views.screen::MapSelectorScreen".
    virtual bool hasScreenOfTypeName(std::string_view qualifiedName) const = 0;
    /// The blurred background that the screens of the phone layout share, if there is one.
    virtual Ref<Texture> blurredBgTex() const = 0;

    /// Freeze the screens into a picture while a popup slides, and let them go again.
    virtual void suspendRefresh() = 0;
    virtual void resumeRefresh() = 0;
};

}

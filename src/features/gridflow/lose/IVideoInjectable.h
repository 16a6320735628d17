#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline features {

/// A popup that can offer to continue a grid for watching a video.
class IVideoInjectable {
public:
    virtual ~IVideoInjectable() = default;

    /// The button plays the video by itself; the popup only shows it.
    virtual void injectContinueRewardingVideo(const Ref<Sprite>& button) = 0;
};

}

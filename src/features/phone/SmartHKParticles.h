#pragma once

#include "platform/display/Image.h"
#include "platform/library/Clip.h"
#include "ui/effects/clip/TimedClipController.h"

namespace quarrow::inline features {

/// The sparks of a health kit on the phone's grid screen: a clip's children named "_p0", "_p1" and so on lead GPU dots
/// up the stage, and the clip's own children stay hidden.
class SmartHKParticles final : public Object {
public:
    /// The dots go onto the screen; the clip onto the classic overlay while it plays.
    explicit SmartHKParticles(const Ref<Sprite>& gpuParent) : _gpuParent(gpuParent) {}

    void play();
    /// Stretches the sparks' paths over the stage at its present height.
    void fitStage();
    const std::vector<Ref<Image>>& dots() const { return _dots; }
    bool playing() const { return _following; }
    void dispose() override;

private:
    void construct() override;
    void follow();
    void remove();

    Weak<Sprite> _gpuParent;
    Ref<Clip> _clip;
    Ref<TimedClipController> _playback;
    std::vector<Ref<Image>> _dots;
    bool _following = false;
};

}

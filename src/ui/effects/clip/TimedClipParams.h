#pragma once

#include "lumo/display/ClipController.h"

namespace quarrow::inline ui {

/// A section of a clip for a TimedClipController. It remembers its frames and that its delay has been waited, so it
/// serves only the clip that it was first used with.
///
///     make<TimedClipParams>("loop", "loop", true)
class TimedClipParams final : public Object {
public:
    using EndCallback = Callback<const Ref<Clip>&>;
    static constexpr int UNRESOLVED = -1;

    /// A label as `end` means the last frame of that labelled part; the empty text, the clip's last frame.
    explicit TimedClipParams(FrameMark start = 1, FrameMark end = std::string(), bool repeat = false,
                             const EndCallback& endSectionCallback = {}, std::optional<double> startDelay = {});

    // Presets for the whole clip.
    /// Takes the clip out of its parent at the end.
    static Ref<TimedClipParams> defaultPlayOnce();
    static Ref<TimedClipParams> defaultPlayAndInvisible();
    static Ref<TimedClipParams> defaultRepeat();
    static Ref<TimedClipParams> defaultPlayOnceAndStayWithDelay(std::optional<double> delay = {});

    // Ways to end a section.
    static EndCallback removeFromDisplayList();
    static EndCallback makeInvisible();
    static EndCallback zeroAlpha();

    /// Works out the frames that are still unresolved.
    void resolve(const Clip& clip);

    FrameMark start;
    FrameMark end;
    bool repeat;
    EndCallback endSectionCallback;
    /// In seconds.
    std::optional<double> startDelay;
    int startFrame = UNRESOLVED;
    int endFrame = UNRESOLVED;
    bool consumedDelay = false;
};

}

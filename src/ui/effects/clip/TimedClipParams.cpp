/*
 * Turns the marks of a section, frame numbers or labels, into the first and last frame that a
 * controller plays. The constructor only stores the marks; resolve() looks them up once a clip is
 * at hand. The presets and the ready-made end callbacks are short ways to build common sections.
 */
#include "ui/effects/clip/TimedClipParams.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

Ref<TimedClipParams> wholeClip(bool repeat, const TimedClipParams::EndCallback& atEnd,
                               std::optional<double> delay = {}) {
    return make<TimedClipParams>(1, std::string(), repeat, atEnd, delay);
}

// A label that the clip does not have falls back to frame 1; a number is taken as it is.
int firstFrameOf(const FrameMark& mark, const Clip& clip) {
    const auto* label = std::get_if<std::string>(&mark);
    return label ? clip.frameOf(*label).value_or(1) : std::get<int>(mark);
}

int lastFrameOf(const FrameMark& mark, const Clip& clip) {
    const auto* label = std::get_if<std::string>(&mark);
    if (!label) {
        return std::get<int>(mark);
    }
    const auto& labels = clip.labels();
    const auto found = std::ranges::find(labels, *label, &FrameLabel::name);
    // A part ends one frame before the next label, which relies on labels in frame order. With A
    // at 1, B at 11, C at 21 and 30 frames in all, B ends at 20. C has no successor and ends at
    // 30, as does a label that is not found.
    return labels.end() - found > 1 ? std::next(found)->frame - 1 : clip.totalFrames();
}

}

TimedClipParams::TimedClipParams(FrameMark start, FrameMark end, bool repeat, const EndCallback& endSectionCallback,
                                 std::optional<double> startDelay)
    : start(std::move(start)),
      end(std::move(end)),
      repeat(repeat),
      endSectionCallback(endSectionCallback),
      startDelay(startDelay) {}

Ref<TimedClipParams> TimedClipParams::defaultPlayOnce() {
    return wholeClip(false, removeFromDisplayList());
}

Ref<TimedClipParams> TimedClipParams::defaultPlayAndInvisible() {
    return wholeClip(false, makeInvisible());
}

Ref<TimedClipParams> TimedClipParams::defaultRepeat() {
    return wholeClip(true, {});
}

Ref<TimedClipParams> TimedClipParams::defaultPlayOnceAndStayWithDelay(std::optional<double> delay) {
    return wholeClip(false, {}, delay);
}

TimedClipParams::EndCallback TimedClipParams::removeFromDisplayList() {
    return {Runtime::owner(), [](const Ref<Clip>& clip) { clip->removeFromParent(); }};
}

TimedClipParams::EndCallback TimedClipParams::makeInvisible() {
    return {Runtime::owner(), [](const Ref<Clip>& clip) { clip->setVisible(false); }};
}

TimedClipParams::EndCallback TimedClipParams::zeroAlpha() {
    return {Runtime::owner(), [](const Ref<Clip>& clip) { clip->setAlpha(0); }};
}

void TimedClipParams::resolve(const Clip& clip) {
    // Frames that are already set are kept, so resolving again is harmless to them.
    if (startFrame == UNRESOLVED) {
        startFrame = firstFrameOf(start, clip);
    }
    if (endFrame == UNRESOLVED) {
        endFrame = lastFrameOf(end, clip);
    }
}

}

/*
 * Moves a playhead over the frames of a symbol and keeps the designed children in step with it.
 * Every change of frame goes through moveTo, which first lets showFrame bring in, update or remove
 * children and then runs the scripts, so a script finds the children of the new frame in place.
 * While the clip plays, the main loop calls advance; setPlaying alone makes and ends that
 * connection. Slots stand in the order of the described children and hold them weakly.
 */
#include "platform/library/Clip.h"

#include "platform/core/MainLoop.h"
#include "platform/input/SimpleButton.h"
#include "platform/library/DesignedChild.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline platform {

Clip::Clip() : Clip(Symbol{nullptr, std::make_shared<SymbolDescription>()}) {}

// The count is read from the member, since the parameter has been moved from. This needs _symbol
// to be declared before _slots.
Clip::Clip(Symbol symbol) : _symbol(std::move(symbol)), _slots(_symbol.description->children.size()) {}

void Clip::construct() {
    Sprite::construct();
    if (_symbol.description->grid) {
        setScale9Grid(_symbol.description->grid);
    }
    showFrame();
    // A button does not play: its frames are states, which the pointer chooses.
    if (_symbol.description->button) {
        actAsButton();
    } else {
        setPlaying(!isStop(_frame));
    }
}

void Clip::actAsButton() {
    const auto show = [this](ButtonState state) {
        static constexpr std::array LABELS{"up", "over", "down"};
        const auto frame = frameOf(LABELS.at(static_cast<std::size_t>(state)));
        if (_enabled) {
            // A state without a label shows the "up" frame, and without that the first frame. A
            // disabled button stays on the frame it had.
            gotoAndStop(frame.value_or(frameOf("up").value_or(1)));
        }
    };
    makeButton(*this, {this, show});
}

const std::string& Clip::symbolName() const {
    return _symbol.description->name;
}

int Clip::totalFrames() const {
    return _symbol.description->frames;
}

const std::vector<FrameLabel>& Clip::labels() const {
    return _symbol.description->labels;
}

const FrameLabel* Clip::lastLabel() const {
    // The first label beyond the current frame; the one before it is the answer. With labels on 1
    // and 10 and the playhead on 5, it finds 10 and steps back to 1. This needs the labels sorted
    // by frame.
    const auto next = std::ranges::upper_bound(labels(), _frame, {}, &FrameLabel::frame);
    return next == labels().begin() ? nullptr : &*std::prev(next);
}

std::string Clip::currentLabel() const {
    const FrameLabel* label = lastLabel();
    return label ? label->name : "";
}

std::string Clip::currentFrameLabel() const {
    const FrameLabel* label = lastLabel();
    return label && label->frame == _frame ? label->name : "";
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(labels(), label, &FrameLabel::name);
    return found == labels().end() ? std::nullopt : std::optional(found->frame);
}

int Clip::requireFrame(std::string_view label) const {
    const auto frame = frameOf(label);
    if (!frame) {
        throwMissing("label", label);
    }
    return *frame;
}

void Clip::throwMissing(std::string_view kind, std::string_view name) const {
    throw std::out_of_range(fmt::format("The symbol {} has no {} named {}", symbolName(), kind, name));
}

void Clip::gotoAndPlay(int frame) {
    // Before the move, so that a script on the way can still stop the clip.
    play();
    moveTo(frame);
}

void Clip::gotoAndStop(int frame) {
    stop();
    moveTo(frame);
}

void Clip::addFrameScript(int frame, const Callback<>& script) {
    _scripts[frame] = script;
}

void Clip::dispose() {
    stop();
    _scripts.clear();
    Sprite::dispose();
}

void Clip::setPlaying(bool playing) {
    // A clip of one frame never plays, and neither does a disposed one, so neither is connected to
    // the main loop.
    playing = playing && totalFrames() > 1 && !disposed();
    if (std::exchange(_playing, playing) == playing) {
        return;
    }
    auto& frames = MainLoop::instance().frame;
    if (playing) {
        frames.connect({this, &Clip::advance}, FramePriority::CLIPS);
    } else {
        frames.disconnect({this, &Clip::advance});
    }
}

void Clip::advance() {
    if (_playing) {
        // Wraps after the end: of 10 frames, 9 leads to 10, and 10 leads to 1.
        const int next = _frame % totalFrames() + 1;
        // Decided before the move, so that a script on the next frame has the last word on whether
        // the clip plays.
        setPlaying(!isStop(next));
        moveTo(next);
    }
}

bool Clip::isStop(int frame) const {
    return std::ranges::count(_symbol.description->stops, frame) > 0;
}

void Clip::moveTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == _frame || disposed()) {
        return;
    }
    // A move from 3 to 6 runs the scripts of 4, 5 and 6. A move back from 6 to 2 gives min(7, 2)
    // and runs only that of 2, as does the loop from the last frame to the first for frame 1.
    const int first = std::min(_frame + 1, frame);
    _frame = frame;
    showFrame();

    // A script may change the scripts, or move the playhead, which ends this move.
    for (const auto& [at, script] : std::map(_scripts)) {
        if (at >= first && at <= frame && _frame == frame && !disposed()) {
            script();
        }
    }
}

void Clip::showFrame() {
    const auto& designs = _symbol.description->children;
    for (std::size_t index = 0; index < designs.size(); ++index) {
        const bool present = designs[index].presentOn(_frame);
        // This follows the design and not the object. A child that the game took out is therefore
        // not made again on the next frame, but only when its design has been absent and returns.
        const bool wasPresent = std::exchange(_slots[index].present, present);
        const auto object = ownChild(index);
        if (present && !wasPresent) {
            bringIn(index);
        } else if (object && present) {
            applyKeyframes(*object, designs[index], _frame);
        } else if (object) {
            _slots[index].object.reset();
            object->removeAndDispose();
        }
    }
}

void Clip::bringIn(std::size_t index) {
    const ChildDescription& design = _symbol.description->children[index];
    // The library is empty only for a clip without a symbol, which has no children and never gets
    // here.
    const auto object = makeDesignedChild(design, *_symbol.library);
    applyKeyframes(*object, design, _frame);
    if (design.mask) {
        // A mask stands earlier in the list than the child that it masks, so showFrame has already
        // dealt with its slot.
        object->setMask(_slots[*design.mask].object);
    }
    _slots[index].object = object;

    int place = 0;
    // Looks for the nearest designed child below that is in this clip and goes right above it. If
    // slot 2 is empty and the child of slot 1 has index 4, the child of slot 3 goes to 5.
    for (std::size_t below = index; below-- > 0 && place == 0;) {
        place = childIndex(ownChild(below)) + 1;
    }
    addChildAt(object, place);
}

Ref<DisplayObject> Clip::ownChild(std::size_t index) const {
    // An object that is gone or has another parent no longer counts as this clip's child.
    const Ref<DisplayObject> object = _slots[index].object;
    return object && object->parent() == this ? object : nullptr;
}

}

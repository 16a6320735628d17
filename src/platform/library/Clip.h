#pragma once

#include "platform/display/Sprite.h"
#include "platform/library/FrameLabel.h"

#include <map>

namespace quarrow::inline platform {

class AssetLibrary;
struct SymbolDescription;

/// A symbol of an asset library, from which clips are made.
struct Symbol {
    Ref<AssetLibrary> library;
    std::shared_ptr<const SymbolDescription> description;
};

/// A sprite whose designed children come, move and go over frames that count from 1. A playing clip advances by one
/// frame before each ENTER_FRAME, displayed or not, and loops. A child that the game has taken out is left alone.
class Clip : public Sprite {
public:
    /// One empty frame.
    Clip();
    explicit Clip(Symbol symbol);

    /// Empty for a clip that was not made from a symbol.
    const std::string& symbolName() const;

    /// The child of that name on the current frame; empty when there is none or it is not a T.
    template <class T = DisplayObject>
    Ref<T> findChild(std::string_view name) const {
        return childByName(name).template as<T>();
    }

    /// Throws, naming the symbol and the child, where findChild gives nothing.
    template <class T = DisplayObject>
    Ref<T> child(std::string_view name) const {
        Ref<T> found = findChild<T>(name);
        if (!found) {
            throwMissing(classNameOf(typeid(T)), name);
        }
        return found;
    }

    int currentFrame() const { return _frame; }
    int totalFrames() const;

    /// In frame order.
    const std::vector<FrameLabel>& labels() const;
    /// The label of the current frame or else the nearest before it; empty when there is none.
    std::string currentLabel() const;
    /// The label of the current frame itself, or empty.
    std::string currentFrameLabel() const;
    std::optional<int> frameOf(std::string_view label) const;

    bool isPlaying() const { return _playing; }
    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }

    /// A frame beyond either end means that end.
    virtual void gotoAndPlay(int frame);
    virtual void gotoAndStop(int frame);
    /// These throw for a label that the clip does not have.
    void gotoAndPlay(std::string_view label) { gotoAndPlay(requireFrame(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(requireFrame(label)); }

    /// Runs whenever the playhead comes to the frame or jumps forwards over it. Replaces the frame's earlier script.
    void addFrameScript(int frame, const Callback<>& script);

    /// A button that is not enabled no longer follows the pointer.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    void dispose() override;

protected:
    void construct() override;

private:
    /// One designed child.
    struct Slot {
        Weak<DisplayObject> object;
        bool present = false;
    };

    [[noreturn]] void throwMissing(std::string_view kind, std::string_view name) const;
    int requireFrame(std::string_view label) const;
    const FrameLabel* lastLabel() const;

    void setPlaying(bool playing);
    void advance();
    void moveTo(int frame);
    void showFrame();
    void bringIn(std::size_t index);
    Ref<DisplayObject> ownChild(std::size_t index) const;
    bool isStop(int frame) const;
    void actAsButton();

    Symbol _symbol;
    std::vector<Slot> _slots;
    std::map<int, Callback<>> _scripts;
    int _frame = 1;
    bool _playing = false;
    bool _enabled = true;
};

}

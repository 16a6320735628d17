#pragma once

#include "features/tutorial/overlay/Puppets.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "ui/widgets/PictoButton.h"

#include <optional>
#include <string>

namespace quarrow::inline features {

/// The next button and the two skip buttons of a tutorial dialog. The tutorial always lets them be pressed.
class PassButton : public PictoButton {
public:
    /// No type for the next button, "pic" for the small skip button, "pic_big" for the large one.
    static std::string prefixOf(std::string_view type);

protected:
    friend Maker;
    explicit PassButton(std::string_view type);
    void construct() override;
    Ref<Texture> stateTex(State state) const override;

private:
    std::string _prefix;
};

/// A speech bubble of the tutorial, popping in and out with a short elastic animation counted in frames. Its position
/// is the bottom-left corner of the bubble, about which it scales.
class DialogItem : public Sprite {
public:
    inline static const EventType<> FINISH{"finish"};
    using Action = std::function<void()>;

    static constexpr int POP_IN_FRAMES = 10;
    static constexpr int MIDDLE_STRETCH = 100;
    static constexpr double SMART_MARGINS = 30;

    /// Puts the dialog into the container and starts the pop-in after that many frames.
    virtual Ref<DialogItem> attach(const Ref<Sprite>& cont, double px, double py, int delay = 0,
                                   std::optional<std::string> txt = std::nullopt);
    /// Starts the pop-out.
    virtual void detach();
    /// Returns whether the text was drawn again.
    bool setMessage(const std::string& txt, bool relayout = false);
    const std::string& message() const { return _wording; }
    const std::optional<Rect>& txtbox() const { return _txtbox; }
    /// Without a background picture, the phone layout's gradient band follows the box.
    void setTxtbox(const std::optional<Rect>& box);

    void setNextAction(Action action);
    void setSkipAction(Action action);
    void setSkipLargeAction(Action action);
    /// Asks the dialog to take another layout where it is.
    virtual bool setState(int /*state*/, bool /*instant*/) { return false; }
    void toForeground();

    const Ref<Sprite>& container() const { return _container; }
    const Ref<PassButton>& next() const { return _next; }
    const Ref<PassButton>& skipSmall() const { return _skipSmall; }
    const Ref<PassButton>& skipBig() const { return _skipBig; }
    const Ref<DisplayObject>& caption() const { return _caption; }
    /// The gradient band behind a dialog without a background picture.
    const Ref<Sprite>& band() const { return _band; }
    bool mirrored() const { return _mirrored; }
    double dialogWidth() const { return _dialogWidth; }
    double dialogHeight() const { return _dialogHeight; }
    int frame() const { return _frame; }
    /// The pop-in has ended, and the message stands at its full size.
    bool hasComeIn() const { return _frame >= POP_IN_FRAMES; }

    void dispose() override;

protected:
    friend Maker;
    DialogItem(std::string background, std::optional<Rect> box, bool mirrored = false);
    void construct() override;

    virtual void setButtonPosition(PassButton& button);
    /// One frame of the pop-out; true once it has ended.
    virtual bool fadeOut();

    std::string FONT;
    double FONT_SIZE = -1;
    Rgb FONT_COLOR = 0xFFFFFF;
    double FONT_ALPHA = 1;

private:
    void layBackground();
    void layBand();
    void drawText();
    Ref<PassButton> setAction(Ref<PassButton>& button, std::string_view type, Action action);
    void onPass();
    void popIn();
    void popOut();
    void stopFrames();

    std::string _background;
    std::optional<Rect> _txtbox;
    bool _mirrored;
    Ref<Sprite> _band;
    Ref<Sprite> _container = make<Sprite>();
    Ref<Texture> _textureLeft, _textureMiddle, _textureRight;
    double _dialogWidth = 0;
    double _dialogHeight = 0;
    std::string _wording;
    Ref<DisplayObject> _caption;
    Ref<PassButton> _next, _skipSmall, _skipBig;
    Action _passAction;
    int _frame = 0;
    enum class Animation { None, In, Out } _animation = Animation::None;
};

/// The usual dialog, with Velanne standing beside the bubble.
class FullTutoDialog : public DialogItem {
public:
    Ref<DialogItem> attach(const Ref<Sprite>& cont, double px, double py, int delay = 0,
                           std::optional<std::string> txt = std::nullopt) override;
    void detach() override;
    /// Moves to the place of the layout, sliding there in 0.5 s unless instant.
    void setLayoutPosition(int state, bool instant = true);
    /// A mirrored dialog takes the pitch layouts in place.
    bool setState(int state, bool instant) override;

    /// The place of the bubble's bottom-left corner for a layout, in the tablet layout.
    static Point placeOf(int layoutId);
    const Ref<StillPuppet>& puppet() const { return _puppet; }
    int state() const { return _state; }

    void dispose() override;

protected:
    friend Maker;
    explicit FullTutoDialog(bool mirrored = false, int state = -1, std::string dialog = "icon_dialogbox",
                            std::optional<Rect> rect = std::nullopt);
    void construct() override;
    bool fadeOut() override;

private:
    /// Velanne as the layout shows her.
    Ref<StillPuppet> makePuppet() const;
    void placeAt(Point position);
    Point puppetPlace() const;

    int _state;
    Ref<StillPuppet> _puppet;
};

/// The small dialog of grids larger than 5×5, without the heroine.
class TinyTutoDialog : public DialogItem {
protected:
    friend Maker;
    TinyTutoDialog();
    void setButtonPosition(PassButton& button) override;
};

}

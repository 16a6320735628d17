/*
 * Runs the tutorial's speech bubbles: builds the picture or gradient band, draws the text,
 * animates the bubble in and out, and offers buttons that run one stored action. Attaching starts
 * a frame handler that counts _frame up from minus the delay to 10, and detaching starts another
 * that counts it back to 0. Both handlers end by dispatching FINISH. The bubble, text and buttons
 * live in _container, which is what scales; the band and the puppet are its siblings and keep
 * their size. The full dialog adds a puppet whose place depends on the layout and on the dialog's
 * own position.
 */
#include "features/tutorial/overlay/DialogItem.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/tween/AnimationClock.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/widgets/ButtonEvent.h"

#include <algorithm>
#include <cmath>

namespace quarrow::inline features {
namespace {

// The three steps must roughly add up to full size. Frames 0 to 7 grow eight times, x from 0.07 to
// 1.03 and y from 0.24 to 1.12, which gives the overshoot. Frames 8 to 10 settle three times, to
// 1.00 and 1.03, and the last frame then sets both to exactly 1.
constexpr Point POP_IN_START{0.07, 0.24};
constexpr Point POP_GROW{0.12, 0.11};
constexpr Point POP_SETTLE{0.01, 0.03};
constexpr int POP_GROWING_UNTIL = 7;

constexpr double BUTTON_RIGHT = 664;
constexpr double BUTTON_BOTTOM = 100;
// The top-left corner of the button, unlike the two values above, which give a right and a bottom
// edge.
constexpr Point TINY_BUTTON{666, 25};
constexpr Rect FULL_TEXT_BOX{24, 10, 577, 85};
constexpr Rect TINY_TEXT_BOX{90, 12, 581, 92};
constexpr double SLIDE_SECONDS = 0.5;
constexpr Rgb BAND_COLOR = 0x0E4665;
constexpr double BAND_ALPHA = 0.7;

/// The pop-in delay of every dialog that the overlay makes; the figure comes in meanwhile.
Ref<Image> pieceImage(const Ref<Texture>& texture) {
    // A missing texture becomes an empty image, so the layout can add up widths and add children
    // without null checks.
    return make<Image>(texture ? texture : ResX::createEmptyTexture());
}

bool isPhoneLayout(int layoutId) {
    return layoutId >= 12 && layoutId <= 15;
}

// Works on its own copy. For "a\r\nb" it gives "a\n\nb" with line feeds and "a\nb" without.
std::string withoutCarriageReturns(std::string text, bool asLineFeeds) {
    if (asLineFeeds) {
        std::ranges::replace(text, '\r', '\n');
    } else {
        std::erase(text, '\r');
    }
    return text;
}

}

// PassButton

std::string PassButton::prefixOf(std::string_view type) {
    // Every other type, the empty one included, falls through to the next button.
    if (type == "pic") {
        return "button_close_small";
    }
    if (type == "pic_big") {
        return "button_close_big";
    }
    return "button_next";
}

PassButton::PassButton(std::string_view type) : PictoButton("next"), _prefix(prefixOf(type)) {}

void PassButton::construct() {
    // Set ahead of the base construct, so that it already holds while the base builds the button.
    alwaysAllowed = true;
    PictoButton::construct();
}

Ref<Texture> PassButton::stateTex(State state) const {
    // On mobile the over state falls back to the normal picture: "button_next_over" elsewhere is
    // "button_next_normal" there.
    const bool over = state == State::Over && !TamselConfig::instance().isMobile();
    const std::string_view suffix = state == State::Down ? "_pressed" : over ? "_over" : "_normal";
    return ResX::instance().getTexture(_prefix + std::string(suffix), {.mandatory = false});
}

// DialogItem

DialogItem::DialogItem(std::string background, std::optional<Rect> box, bool mirrored)
    : FONT(FontDefs::toFontName("tms_20_b_brown")),
      _background(std::move(background)),
      _txtbox(box),
      _mirrored(mirrored) {}

void DialogItem::construct() {
    Sprite::construct();
    addChild(_container);
    if (!_background.empty()) {
        // The pack has to be loaded before the three lookups that follow.
        ResX::instance().lazyLoadEmbeddedPackSync(ResX::PACK_TUTO());
        _textureLeft = ResX::instance().getTexture(_background + "_l");
        _textureMiddle = ResX::instance().getTexture(_background + "_m");
        _textureRight = ResX::instance().getTexture(_background + "_r");
        layBackground();
    } else if (_txtbox) {
        // Made only here, for a dialog that has a box but no background; for the others layBand
        // returns at once. It goes under the container as a child of the dialog itself, so the
        // pop-in neither scales nor hides it.
        _band = make<Sprite>();
        _band->setTouchable(false);
        addChildAt(_band, 0);
        layBand();
    }
    // Puts the bubble's bottom edge at the dialog's y, so that it grows upwards from there. The
    // height is taken before any text or button is added, so these don't shift it.
    _container->setPivotY(std::round(_container->height()));
}

void DialogItem::layBackground() {
    const Ref<Image> left = pieceImage(_textureLeft);
    const Ref<Image> middle = pieceImage(_textureMiddle);
    const Ref<Image> right = pieceImage(_textureRight);
    const double leftWidth = left->width();
    // The widths are read before the scale is set, hence the explicit factor here.
    const double middleWidth = middle->width() * MIDDLE_STRETCH;
    const double rightWidth = right->width();
    _dialogWidth = leftWidth + middleWidth + rightWidth;
    _dialogHeight = left->height();
    middle->setScaleX(MIDDLE_STRETCH);
    if (!_mirrored) {
        left->setX(0);
        middle->setX(leftWidth);
        right->setX(leftWidth + middleWidth);
    } else {
        // The same pieces flipped, in the opposite order, over the same width.
        for (const Ref<Image>& piece : {left, middle, right}) {
            // A flipped piece extends to the left of its x, so each x below is a right edge. With
            // widths 20, 100 (stretched) and 30, right stands at 30, middle at 130 and left at
            // 150, covering 0 to 150 without gaps.
            piece->setScaleX(-piece->scaleX());
        }
        right->setX(rightWidth);
        middle->setX(rightWidth + middleWidth);
        left->setX(_dialogWidth);
    }
    for (const Ref<Image>& piece : {left, middle, right}) {
        _container->addChild(piece);
    }
}

Ref<DialogItem> DialogItem::attach(const Ref<Sprite>& cont, double px, double py, int delay,
                                   std::optional<std::string> txt) {
    setPosition(px, py);
    _container->setVisible(false);
    cont->addChild(this);
    // A delay of 3 gives three hidden frames, and the bubble shows on the fourth. With 0 it shows
    // on the first.
    _frame = -delay;
    _container->setScaleX(POP_IN_START.x);
    _container->setScaleY(POP_IN_START.y);
    if (txt) {
        setMessage(*txt);
    }
    // Ends any animation still running, so that a repeated attach can't leave pop-in and pop-out
    // working against each other.
    stopFrames();
    _animation = Animation::In;
    on(DisplayEvent::ENTER_FRAME, this, &DialogItem::popIn);
    return this;
}

// Takes off both handlers whichever one is running, so callers needn't know the current animation.
void DialogItem::stopFrames() {
    off(DisplayEvent::ENTER_FRAME, this, &DialogItem::popIn);
    off(DisplayEvent::ENTER_FRAME, this, &DialogItem::popOut);
    _animation = Animation::None;
}

void DialogItem::popIn() {
    if (_frame < 0) {
        ++_frame;
        return;
    }
    _container->setVisible(true);
    if (_frame <= POP_GROWING_UNTIL) {
        _container->setScaleX(_container->scaleX() + POP_GROW.x);
        _container->setScaleY(_container->scaleY() + POP_GROW.y);
    } else {
        _container->setScaleX(_container->scaleX() - POP_SETTLE.x);
        _container->setScaleY(_container->scaleY() - POP_SETTLE.y);
    }
    // Sets the exact size, as the steps leave y at about 1.03. _frame stays at 10, which is what
    // hasComeIn tests.
    if (_frame == POP_IN_FRAMES) {
        _container->setScaleX(1);
        _container->setScaleY(1);
        // Stopped before the dispatch, so that a listener may start the pop-out at once without it
        // being cancelled here.
        stopFrames();
        dispatch(FINISH);
        return;
    }
    ++_frame;
}

void DialogItem::detach() {
    stopFrames();
    // The pop-out counts down from the end of the pop-in and assumes the full size that goes with
    // it.
    _frame = POP_IN_FRAMES;
    _animation = Animation::Out;
    on(DisplayEvent::ENTER_FRAME, this, &DialogItem::popOut);
}

// Undoes the pop-in steps in reverse. Frames 10 to 8 swell to 1.03 by 1.09, and frames 7 to 1
// shrink to about 0.19 by 0.32. The next call finds 0, hides the container and returns true.
bool DialogItem::fadeOut() {
    if (_frame <= 0) {
        _container->setVisible(false);
        return true;
    }
    if (_frame > POP_GROWING_UNTIL) {
        _container->setScaleX(_container->scaleX() + POP_SETTLE.x);
        _container->setScaleY(_container->scaleY() + POP_SETTLE.y);
    } else {
        _container->setScaleX(_container->scaleX() - POP_GROW.x);
        _container->setScaleY(_container->scaleY() - POP_GROW.y);
    }
    --_frame;
    return false;
}

void DialogItem::popOut() {
    // Virtual, so a subclass can add to each frame. The dialog is only hidden at the end; it stays
    // in its parent until disposed of or removed.
    if (fadeOut()) {
        stopFrames();
        dispatch(FINISH);
    }
}

bool DialogItem::setMessage(const std::string& txt, bool relayout) {
    // A text that differs from the current one only in its carriage returns is not drawn again.
    // While the wording is empty, or with relayout, it is always drawn and the result is true.
    if (!_wording.empty() && !relayout &&
        (withoutCarriageReturns(txt, true) == _wording || withoutCarriageReturns(txt, false) == _wording)) {
        return false;
    }
    _wording = txt;
    drawText();
    return true;
}

void DialogItem::drawText() {
    // The old caption goes first, so an empty text or a missing box leaves none behind.
    if (_caption) {
        _caption->removeAndDispose();
        _caption = nullptr;
    }
    if (_wording.empty() || !_txtbox) {
        return;
    }
    const bool centred = TamselConfig::instance().isMobile();
    TextOptions options{.hAlign = centred ? TextAlign::Center : TextAlign::Left,
                        .vAlign = centred ? platform::VerticalAlign::Center : Text::TOP,
                        .color = FONT_COLOR};
    if (FONT_SIZE > 0) {
        options.fontSize = FONT_SIZE;
    }
    _caption = _container->addChild(Text::createConstrained(FONT, *_txtbox, _wording, options, FONT_ALPHA));
}

void DialogItem::setTxtbox(const std::optional<Rect>& box) {
    _txtbox = box;
    layBand();
    drawText();
}

void DialogItem::layBand() {
    if (!_band || !_txtbox) {
        return;
    }
    // Darkest along the top of the grown box, fading out over one box height above and two below.
    const Rect grown = _txtbox->inflated(SMART_MARGINS, SMART_MARGINS);
    // The quads are built anew for each box, so the previous pair must go first.
    _band->removeAndDisposeChildren();
    const auto above = _band->addChild(make<Quad>(grown.width, grown.height, BAND_COLOR));
    above->setPosition(grown.x, grown.y - grown.height);
    // Vertices 0 and 1 are the upper corners, 2 and 3 the lower ones. Both quads have the same
    // alpha along the edge where they meet, so no step shows.
    above->setVertexAlpha(0, 0);
    above->setVertexAlpha(1, 0);
    above->setVertexAlpha(2, BAND_ALPHA);
    above->setVertexAlpha(3, BAND_ALPHA);
    const auto below = _band->addChild(make<Quad>(grown.width, 2 * grown.height, BAND_COLOR));
    below->setPosition(grown.topLeft());
    below->setVertexAlpha(0, BAND_ALPHA);
    below->setVertexAlpha(1, BAND_ALPHA);
    below->setVertexAlpha(2, 0);
    below->setVertexAlpha(3, 0);
}

// Shows the button for a given action and takes it off for an empty one. The button is made on
// first use, then kept for later. All three buttons share _passAction, so the latest call decides
// what a press runs.
Ref<PassButton> DialogItem::setAction(Ref<PassButton>& button, std::string_view type, Action action) {
    if (action) {
        if (!button) {
            button = make<PassButton>(type);
            setButtonPosition(*button);
        }
        // The listener is added and removed together with the button, so setting another action
        // while it is showing doesn't register it twice.
        if (!_container->contains(button)) {
            button->on(ButtonEvent::TRIGGERED, this, &DialogItem::onPass);
            _container->addChild(button);
        }
    } else if (button && _container->contains(button)) {
        button->off(ButtonEvent::TRIGGERED, this, &DialogItem::onPass);
        _container->removeChild(button);
    }
    _passAction = std::move(action);
    return button;
}

void DialogItem::setNextAction(Action action) {
    setAction(_next, "", std::move(action));
}

void DialogItem::setSkipAction(Action action) {
    setAction(_skipSmall, "pic", std::move(action));
}

void DialogItem::setSkipLargeAction(Action action) {
    setAction(_skipBig, "pic_big", std::move(action));
}

void DialogItem::setButtonPosition(PassButton& button) {
    // Keeps the lower right corner fixed whatever the picture's size: a 60 by 30 button lands at
    // 604, 70.
    button.setPosition(BUTTON_RIGHT - button.width(), BUTTON_BOTTOM - button.height());
}

void DialogItem::onPass() {
    // Held in a local, so the callable stays alive even if it changes the dialog's action or
    // disposes of the dialog while running.
    const Action action = std::move(_passAction);
    if (action) {
        action();
    }
    // The action may have disposed of the dialog, and then its buttons are gone.
    if (disposed()) {
        return;
    }
    setNextAction({});
    setSkipAction({});
    setSkipLargeAction({});
}

void DialogItem::toForeground() {
    if (const Ref<Sprite> holder = parent()) {
        holder->setChildIndex(this, holder->numChildren() - 1);
    }
}

void DialogItem::dispose() {
    stopFrames();
    removeFromParent();
    // A button taken off by an empty action is no longer a child, so disposing of the children
    // would miss it.
    for (Ref<PassButton>* button : {&_next, &_skipSmall, &_skipBig}) {
        if (*button) {
            (*button)->offAll(this);
            (*button)->dispose();
            *button = nullptr;
        }
    }
    _textureLeft = _textureMiddle = _textureRight = nullptr;
    _passAction = {};
    removeAndDisposeChildren();
    Sprite::dispose();
}

// FullTutoDialog

FullTutoDialog::FullTutoDialog(bool mirrored, int state, std::string dialog, std::optional<Rect> rect)
    : DialogItem(std::move(dialog), rect ? rect : std::optional(FULL_TEXT_BOX), mirrored), _state(state) {}

void FullTutoDialog::construct() {
    DialogItem::construct();
    // Added after the container, so the puppet is drawn over the bubble. It is chosen once from
    // the initial state; later layout changes move it but don't replace it.
    addChild(_puppet = makePuppet());
}

Ref<StillPuppet> FullTutoDialog::makePuppet() const {
    switch (_state) {
    case 12:
        return make<StandingVelanne>();
    case 13:
    case 14:
        return make<SittingVelanne>();
    case 15:
        return make<SittingVelanne>(SettingsContext::BASE_SMART_WIDTH, true);
    default:
        return make<LovelyVelanne>(mirrored());
    }
}

Point FullTutoDialog::placeOf(int layoutId) {
    const bool tablet = settingsContext().isMobileLayout();
    switch (layoutId) {
    case 4:
        return {190, 282};
    case 6:
        return {199, TamselConfig::instance().isMobile() ? 133.0 : 189.0};
    case 7:
        return {199, 219};
    case 8:
        return {199, 288};
    case 9:
        return {105, 140};
    case 10:
        return {220, 190};
    case 12:
    case 13:
        return {0, 0};
    case 14:
        return {0, 400};
    default:
        return {340, tablet ? 242.0 - SettingsContext::LAYOUT_EXTRA_HEIGHT : 242.0};
    }
}

Ref<DialogItem> FullTutoDialog::attach(const Ref<Sprite>& cont, double px, double py, int delay,
                                       std::optional<std::string> txt) {
    if (settingsContext().isMobileLayout()) {
        py -= SettingsContext::LAYOUT_EXTRA_HEIGHT;
    }
    _puppet->intro();
    DialogItem::attach(cont, px, py, delay, std::move(txt));
    // Sets the same position again, this time to place the puppet along with it.
    placeAt({px, py});
    return this;
}

void FullTutoDialog::setLayoutPosition(int state, bool instant) {
    _state = state;
    const Point target = placeOf(state);
    if (instant) {
        placeAt(target);
        return;
    }
    const Point from = position();
    // Moves to the target first, because the puppet's offset is worked out from the dialog's y.
    // The dialog then goes back to its start and slides, with the puppet already at its final
    // offset.
    placeAt(target);
    setPosition(from);
    // An earlier slide still running would pull towards its old target.
    AnimationClock::main().killTweensOf(this);
    AnimationClock::main()
        .tween(this)
        .to(prop::x, target.x)
        .to(prop::y, target.y)
        .over(SLIDE_SECONDS)
        .ease(Ease::QuadOut);
}

bool FullTutoDialog::setState(int state, bool instant) {
    // Anything else is refused with false and changes nothing. A mirrored dialog given 7 goes to
    // 199, 219.
    if (!mirrored() || state < 6 || state > 8) {
        return false;
    }
    setLayoutPosition(state, instant);
    return true;
}

void FullTutoDialog::placeAt(Point position) {
    setPosition(position);
    // Layouts 12 to 15 leave the puppet where it is.
    if (!isPhoneLayout(_state)) {
        _puppet->setPosition(puppetPlace());
    }
}

// Relative to the dialog, so its y must be set before this is called. An unmirrored dialog at y
// 282 gets -52, 93 and one at 242 gets -25, 130. A mirrored one depends on the bubble's size
// instead: 700 by 120 gives 771, 43.
Point FullTutoDialog::puppetPlace() const {
    if (mirrored()) {
        return {dialogWidth() - 9 + 80, -dialogHeight() + 13 + 150};
    }
    return y() > 250 ? Point{-52, 93} : Point{-25, 130};
}

void FullTutoDialog::detach() {
    _puppet->stopIntro();
    DialogItem::detach();
}

bool FullTutoDialog::fadeOut() {
    // True only on the last call of a pop-out, so the outro starts once, as the bubble disappears.
    if (frame() == 0) {
        _puppet->outro();
    }
    return DialogItem::fadeOut();
}

void FullTutoDialog::dispose() {
    if (_puppet) {
        _puppet->dispose();
    }
    DialogItem::dispose();
}

// TinyTutoDialog

TinyTutoDialog::TinyTutoDialog() : DialogItem("dial_big_grid", TINY_TEXT_BOX) {}

void TinyTutoDialog::setButtonPosition(PassButton& button) {
    button.setPosition(TINY_BUTTON);
}

}

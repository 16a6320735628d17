#include "platform/device/AdCard.h"

#include "platform/display/ClassicStage.h"
#include "platform/display/Graphics.h"
#include "platform/input/MouseEvents.h"
#include "platform/text/TextField.h"

namespace quarrow::inline platform {
namespace {

// Around the centre of the window.
constexpr Rect PANEL{-280, -190, 560, 380};
// In the panel's coordinates, like the captions: -100 + 200 / 2 puts its middle at x = 0.
constexpr Rect BUTTON{-100, 90, 200, 60};
constexpr double CORNER = 32;
/// The window in which the panel is drawn at its own size.
constexpr Size ROOM{640, 768};

constexpr Rgb SHADE = 0x1E1611;
constexpr Rgb PARCHMENT = 0xF8F2DC;
constexpr Rgb INK = 0x3B2A20;

struct Caption {
    double y;
    double size;
    Rgb color = INK;
};

constexpr Caption TITLE{-150, 40};
constexpr Caption PLACEMENT{-90, 20};
constexpr Caption COUNTDOWN{-36, 72};
constexpr Caption BUTTON_LABEL{102, 26, PARCHMENT};

Ref<TextField> addCaption(Sprite& holder, const Caption& caption, std::string_view text) {
    const auto field = make<TextField>(TextFormat{.size = caption.size, .color = caption.color, .bold = true}, text);
    // Centred on x = 0 before auto-sizing is turned on, so that a text set later, such as the
    // countdown's, grows evenly to both sides.
    field->setPosition(-field->width() / 2, caption.y);
    field->setAutoSize(AutoSize::Center);
    field->setMouseEnabled(false);
    return holder.addChild(field);
}

}

void AdCard::construct() {
    Sprite::construct();
    _panel = addChild(make<Sprite>());
    _panel->graphics().beginFill(PARCHMENT).drawRoundRect(PANEL, CORNER, CORNER).endFill();
    addCaption(*_panel, TITLE, _title);
    addCaption(*_panel, PLACEMENT, _placement);
    _countdown = addCaption(*_panel, COUNTDOWN, "");
    addCloseButton();

    for (const auto& type :
         {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK, MouseEvent::TOUCH_BEGIN}) {
        // Stops these events at the card. The close button lies deeper, so its own click listener
        // has run by then.
        on(type, this, [](Event& event) { event.stopPropagation(); });
    }
    ClassicStage::instance().on(DisplayEvent::RESIZE, this, &AdCard::coverWindow);
    coverWindow();
}

void AdCard::showSecondsLeft(int seconds) {
    _countdown->setText(std::to_string(seconds));
}

void AdCard::dispose() {
    // The stage outlives the card, and its resize listener would otherwise still call
    // coverWindow().
    ClassicStage::instance().offAll(this);
    Sprite::dispose();
}

void AdCard::addCloseButton() {
    const auto button = _panel->addChild(make<Sprite>());
    button->setName(CLOSE_BUTTON);
    button->setButtonMode(true);
    button->graphics().beginFill(INK).drawRoundRect(BUTTON, CORNER, CORNER).endFill();
    addCaption(*button, BUTTON_LABEL, "Close");
    button->on(MouseEvent::CLICK, this, [this] { dispatch(CLOSE_PRESSED); });
}

void AdCard::coverWindow() {
    const ClassicStage& window = ClassicStage::instance();
    const Rect area{0, 0, window.stageWidth(), window.stageHeight()};
    graphics().clear().beginFill(SHADE).drawRect(area).endFill();
    _panel->setPosition(area.center());
    // The smaller ratio wins, so the panel fits both ways: a window of 320 by 768 gives min(0.5,
    // 1) = 0.5, a panel 280 wide.
    _panel->setScale(std::min(area.width / ROOM.width, area.height / ROOM.height));
}

}

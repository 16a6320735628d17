#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline platform {
class SimpleButton;
class TextField;
}

namespace quarrow::inline lumo {

class BuiltInOnOffButton;

/// Widgets drawn from plain rectangles and text, which need no asset library, and simple layouts for any objects.
namespace BuiltInGraphics {

enum class Order { Horizontal, Vertical };
enum class Align {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct TextStyle {
    Rgb color = 0x000000;
    Size size{10, 50};
    double fontSize = 12;
    bool bold = false;
};

struct ButtonStyle {
    Rgb upColor = 0xAAAAAA;
    Rgb textColor = 0x000000;
    Rgb downColor = 0xAAFFAA;
    Rgb overColor = 0xAAAAFF;
    Size size{100, 50};
};

struct OnOffStyle {
    Rgb onColor;
    Rgb offColor;
    Size size{100, 50};
    bool clickable = true;
    double fontSize = 12;
};

struct GroupLayout {
    Order order = Order::Horizontal;
    int hSpacing = 10;
    /// 0 or less for a single line.
    int elementsPerLine = -1;
    Point offset = {};
    /// Gives every object a cell of the largest size, and puts it against the cell's right and bottom edges.
    bool centerElements = true;
    int vSpacing = 10;
};

Ref<SimpleButton> drawButton(std::string_view text, const ButtonStyle& style = {});
Ref<BuiltInOnOffButton> drawOnOffButton(std::string_view onText, std::string_view offText, const OnOffStyle& style);
/// A rectangle of the style's size with a label. A label that is wider stretches it.
Ref<Sprite> drawButtonState(std::string_view text, Rgb color, const TextStyle& style = {.size = {100, 50}});
Ref<Sprite> drawBg(Rgb color, double width, double height, double alpha = 1);

/// Takes the size of its text and keeps its centre.
Ref<TextField> drawText(std::string_view text, const TextStyle& style = {});
/// Hands its text to the callback when Enter is pressed in it.
Ref<TextField> drawInputText(std::string_view text, const Callback<std::string>& update, const TextStyle& style = {});

/// A new sprite that holds the objects one after the other.
Ref<Sprite> drawGroup(const Sprite::Children& objects, Order order = Order::Horizontal, double spacing = 10);
void group(const Sprite::Children& objects, const GroupLayout& layout = {});
/// From the zone's left edge to its right, with equal gaps.
void spread(const Sprite::Children& objects, const Rect& zone);

/// Within a box whose corner is the origin of the object's parent.
void arrange(const Ref<DisplayObject>& object, Size box, Align align = Align::Center);
void arrangeGraphic(const Ref<DisplayObject>& object, const Ref<DisplayObject>& reference, Align align = Align::Center);

}
}

#include "drive/PanelEdges.h"

#include "lumo/context/SettingsContext.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace quarrow::inline drive {
namespace {

/// A pixel of at least this alpha is drawn; below it, it lets what lies behind show.
constexpr std::uint8_t DRAWN_ALPHA = 128;
/// A panel is opaque where a text is written on it; a shade or a band that darkens what lies behind a text, and fades
/// out around it, is not one.
constexpr std::uint8_t PANEL_ALPHA = 250;
/// Letters that come this near the outer edge of the panel that they are written on stand on its outermost pixels,
/// where its rim is drawn, or pass them onto what lies around.
constexpr int EDGE_CLEARANCE = 1;
/// A text with fewer letter pixels than this near or past the edge only brushes it with an antialiased corner.
constexpr int LEAST_STRAYING = 4;
/// How far past the frame a panel is looked at: a text near the screen's edge is judged by that edge.
constexpr double BEYOND_FRAME = 16;

bool drawnAt(const Pixels& pixels, int x, int y, std::uint8_t alpha = DRAWN_ALPHA) {
    return x >= 0 && y >= 0 && x < pixels.width && y < pixels.height && pixels.rgba[pixels.offsetOf(x, y) + 3] >= alpha;
}

bool isPicture(const DisplayObject& object) {
    return dynamic_cast<const Quad*>(&object) || dynamic_cast<const Shape*>(&object);
}

/// The area on whole pixels of the reference frame.
Rect onWholePixels(const Rect& area) {
    const double left = std::floor(area.x);
    const double top = std::floor(area.y);
    return {left, top, std::ceil(area.right()) - left, std::ceil(area.bottom()) - top};
}

/// The first of the pictures beneath the text that is opaque at the middle of its letters.
Ref<DisplayObject> panelOf(const Look::Element& text) {
    const Point middle = text.ink.center();
    for (const Weak<DisplayObject>& weak : text.beneath) {
        const Ref<DisplayObject> picture = weak;
        if (picture && drawnAt(drawnAlone(*picture, {middle.x, middle.y, 1, 1})->pixels(), 0, 0, PANEL_ALPHA)) {
            return picture;
        }
    }
    return nullptr;
}

/// Where a panel is not drawn, as seen from around it: its holes, as that of a frame drawn in pieces around what it
/// holds, count as the panel.
class PanelShape {
public:
    /// The picture with the pictures beside it, as a panel is drawn in pieces.
    explicit PanelShape(DisplayObject& picture) {
        const Ref<Sprite> holder = picture.parent();
        std::vector<Ref<DisplayObject>> pieces;
        if (holder) {
            std::ranges::copy_if(holder->children(), std::back_inserter(pieces), [](const Ref<DisplayObject>& piece) {
                return piece->visible() && piece->alpha() > 0 && isPicture(*piece);
            });
        } else {
            pieces.emplace_back(&picture);
        }
        Rect box;
        for (const Ref<DisplayObject>& piece : pieces) {
            const Rect bounds = referenceBounds(*piece);
            box = box.empty() ? bounds : box.united(bounds);
        }
        const Rect frame{0, 0, double(settingsContext().WIDTH), double(settingsContext().HEIGHT)};
        _area = onWholePixels(box.intersection(frame.inflated(BEYOND_FRAME, BEYOND_FRAME)));
        const auto drawn = make<Bitmap>(std::max(1, int(_area.width)), std::max(1, int(_area.height)));
        for (const Ref<DisplayObject>& piece : pieces) {
            drawn->draw(*piece,
                        piece->globalMatrix().then(toReference(*piece)).then(Matrix::translation(-_area.x, -_area.y)));
        }
        findTheOutside(drawn->pixels());
    }

    /// Whether the point of the reference frame lies off the panel, or within the clearance of its outer edge.
    bool nearTheEdge(int x, int y) const {
        const int left = x - int(_area.x);
        const int top = y - int(_area.y);
        for (int dy = -EDGE_CLEARANCE; dy <= EDGE_CLEARANCE; ++dy) {
            for (int dx = -EDGE_CLEARANCE; dx <= EDGE_CLEARANCE; ++dx) {
                if (outside(left + dx, top + dy)) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    bool outside(int x, int y) const {
        return x < 0 || y < 0 || x >= _width || y >= _height || _outside[std::size_t(y) * _width + x];
    }

    /// The pixels left clear that a path of clear pixels joins to the border of the panel's box.
    void findTheOutside(const Pixels& pixels) {
        _width = pixels.width;
        _height = pixels.height;
        _outside.assign(std::size_t(_width) * _height, false);
        std::deque<std::pair<int, int>> open;
        const auto reach = [&](int x, int y) {
            if (x >= 0 && y >= 0 && x < _width && y < _height && !drawnAt(pixels, x, y) &&
                !_outside[std::size_t(y) * _width + x]) {
                _outside[std::size_t(y) * _width + x] = true;
                open.emplace_back(x, y);
            }
        };
        for (int x = 0; x < _width; ++x) {
            reach(x, 0);
            reach(x, _height - 1);
        }
        for (int y = 0; y < _height; ++y) {
            reach(0, y);
            reach(_width - 1, y);
        }
        while (!open.empty()) {
            const auto [x, y] = open.front();
            open.pop_front();
            reach(x - 1, y);
            reach(x + 1, y);
            reach(x, y - 1);
            reach(x, y + 1);
        }
    }

    Rect _area;
    int _width = 0;
    int _height = 0;
    std::vector<bool> _outside;
};

/// The number of the text's letter pixels that come near the panel's outer edge, or lie past it.
int strayingPixels(DisplayObject& text, const Rect& ink, const PanelShape& panel) {
    const Rect area = onWholePixels(ink.inflated(2 * EDGE_CLEARANCE, 2 * EDGE_CLEARANCE));
    const Pixels letters = drawnAlone(text, area)->pixels();
    int straying = 0;
    for (int y = 0; y < letters.height; ++y) {
        for (int x = 0; x < letters.width; ++x) {
            straying += drawnAt(letters, x, y) && panel.nearTheEdge(int(area.x) + x, int(area.y) + y) ? 1 : 0;
        }
    }
    return straying;
}

/// The picture's name, or its kind and what holds it.
std::string nameOf(const DisplayObject& picture) {
    if (!picture.name().empty()) {
        return picture.name();
    }
    for (Ref<Sprite> holder = picture.parent(); holder; holder = holder->parent()) {
        if (!holder->name().empty() || holder->className() != "Sprite") {
            return fmt::format("{} in {}", picture.className(),
                               holder->name().empty() ? std::string(holder->className()) : holder->name());
        }
    }
    return std::string(picture.className());
}

}

std::vector<std::string> textsOffTheirPanels(const Look& look) {
    std::vector<std::string> faults;
    std::map<const DisplayObject*, PanelShape> shapes;
    for (const Look::Element& text : look.texts) {
        const Ref<DisplayObject> object = text.object;
        if (!object || text.shaded || text.ink.empty()) {
            continue;
        }
        const Ref<DisplayObject> panel = panelOf(text);
        if (!panel) {
            continue;
        }
        // The pieces of one panel share its shape.
        const Ref<Sprite> holder = panel->parent();
        const auto shape = shapes.try_emplace(holder ? holder.get() : panel.get(), *panel).first;
        if (strayingPixels(*object, text.ink, shape->second) >= LEAST_STRAYING) {
            faults.push_back(fmt::format("{} \"{}\" runs past the edge of the picture {} that it is written on",
                                         text.name, text.text, nameOf(*panel)));
        }
    }
    return faults;
}

}

#include "drive/Readability.h"

#include "drive/Driver.h"
#include "drive/GridLook.h"
#include "lumo/context/SettingsContext.h"
#include "platform/display/Display.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace quarrow::inline drive {
namespace {

/// How far a hand's point may lie outside the button that it shows.
constexpr double HAND_TOLERANCE = 4;
/// Letters stand out where they differ from what is behind them by this much in brightness, out of 255: an outline
/// or a shadow does, and grey figures on a grey tile still do; a pale fill on a pale sky does not.
constexpr double CLEAR_DIFFERENCE = 45;
/// The share of a stretch's letter pixels that may differ less: their soft edges, and the fill inside an outline.
constexpr double MOST_UNCLEAR_SHARE = 0.9;
/// The texts are drawn once more in this colour, which hardly any of them has: the pixels that change show their
/// letters, where nothing covers them, whatever their background.
constexpr Rgb LETTER_TINT = 0xFF00FF;
/// A pixel that changes less than this under the tint shows no letter.
constexpr int LETTER_CHANGE = 24;
/// A text is judged a stretch at a time, each as wide as it is high, so that a part of it that crosses a background
/// of its own brightness counts on its own.
constexpr double STRETCH_PER_HEIGHT = 1;
/// A stretch with fewer letter pixels than this holds a gap between words, or a thin mark, and is not judged.
constexpr int LEAST_LETTER_PIXELS = 40;

/// A frame is blank when one colour, told apart in steps of this much a channel, fills this share of it.
constexpr int COLOUR_STEP = 8;
constexpr double MOST_OF_ONE_COLOUR = 0.9;
/// A frame is black below this mean brightness, out of 255: the darkest sights that show something, a lesson's shade
/// over a night map, are half as bright again.
constexpr double DARKEST_MEAN = 38;

bool onGrid(const Point& point) {
    const std::optional<GridLook> grid = GridLook::take();
    if (!grid || grid->centers.empty()) {
        return false;
    }
    const double half = grid->pitch / 2.0;
    const Point first = grid->centers.front();
    const Point last = grid->centers.back();
    return point.x >= first.x - half && point.x <= last.x + half && point.y >= first.y - half &&
           point.y <= last.y + half;
}

double brightness(const Pixels& pixels, std::size_t offset) {
    return 0.2126 * pixels.rgba[offset] + 0.7152 * pixels.rgba[offset + 1] + 0.0722 * pixels.rgba[offset + 2];
}

int change(const Pixels& one, const Pixels& other, std::size_t offset) {
    int most = 0;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        most = std::max(most, std::abs(int(one.rgba[offset + channel]) - int(other.rgba[offset + channel])));
    }
    return most;
}

/// Whether the letters in that area of the window stand out from what lies behind them; none when it holds too few
/// letters to judge, as where something else covers them.
std::optional<bool> standsOut(const Pixels& shown, const Pixels& tinted, const Pixels& hidden, const Rect& area) {
    const int left = std::clamp(int(std::floor(area.x)), 0, shown.width);
    const int right = std::clamp(int(std::ceil(area.right())), 0, shown.width);
    const int top = std::clamp(int(std::floor(area.y)), 0, shown.height);
    const int bottom = std::clamp(int(std::ceil(area.bottom())), 0, shown.height);
    std::vector<double> differences;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t offset = shown.offsetOf(x, y);
            if (change(shown, tinted, offset) >= LETTER_CHANGE) {
                differences.push_back(std::abs(brightness(shown, offset) - brightness(hidden, offset)));
            }
        }
    }
    if (std::ssize(differences) < LEAST_LETTER_PIXELS) {
        return std::nullopt;
    }
    const auto high = differences.begin() + std::ptrdiff_t(MOST_UNCLEAR_SHARE * double(differences.size() - 1));
    std::ranges::nth_element(differences, high);
    return *high >= CLEAR_DIFFERENCE;
}
}

std::vector<std::string> coveredTexts(const Look& look) {
    std::vector<std::string> faults;
    for (const Look::Element& text : look.texts) {
        if (!text.coveredBy.empty()) {
            faults.push_back(fmt::format("{} \"{}\" is covered by {}", text.name, text.text, text.coveredBy));
        }
    }
    return faults;
}

std::vector<std::string> strayHands(const Look& look) {
    std::vector<std::string> faults;
    // A hand whose picture would pass the frame's bottom edge is lifted onto it, and then points down at its button.
    const double bottom = settingsContext().HEIGHT - HAND_TOLERANCE;
    for (const Look::Hand& hand : look.hands) {
        const bool lifted = hand.box.bottom() >= bottom;
        const bool onButton = std::ranges::any_of(look.buttons, [&hand, lifted](const Look::Element& button) {
            const Rect area = button.bounds.inflated(HAND_TOLERANCE, HAND_TOLERANCE);
            const bool below = lifted && hand.point.y < area.y && area.y - hand.point.y <= hand.box.height &&
                               hand.point.x >= area.x && hand.point.x <= area.right();
            return area.contains(hand.point) || below;
        });
        if (!onButton && !onGrid(hand.point)) {
            faults.push_back(
                fmt::format("the hand at ({:.0f}, {:.0f}) points at no button", hand.point.x, hand.point.y));
        }
    }
    return faults;
}

std::vector<std::string> faintTexts(const Look& look) {
    std::vector<Ref<DisplayObject>> judged;
    std::vector<const Look::Element*> elements;
    for (const Look::Element& text : look.texts) {
        if (const Ref<DisplayObject> object = text.object; object && !text.shaded && text.coveredBy.empty()) {
            judged.push_back(object);
            elements.push_back(&text);
        }
    }
    if (judged.empty()) {
        return {};
    }
    // A hand that mimes a tap lies over what it points at, which is judged as it will show once the hand has gone.
    std::vector<Ref<DisplayObject>> hands;
    for (const Look::Hand& hand : look.hands) {
        if (const Ref<DisplayObject> object = hand.object; object && object->visible()) {
            object->setVisible(false);
            hands.push_back(object);
        }
    }
    const Pixels shown = Display::instance().capture();
    std::vector<ColorTransform> colours;
    for (const Ref<DisplayObject>& object : judged) {
        colours.push_back(object->colorTransform());
        object->setColorTransform(ColorTransform::tint(LETTER_TINT));
    }
    const Pixels tinted = Display::instance().capture();
    for (std::size_t index = 0; index < judged.size(); ++index) {
        judged[index]->setColorTransform(colours[index]);
        judged[index]->setVisible(false);
    }
    const Pixels hidden = Display::instance().capture();
    for (const auto* restored : {&judged, &hands}) {
        for (const Ref<DisplayObject>& object : *restored) {
            object->setVisible(true);
        }
    }
    std::vector<std::string> faults;
    for (const Look::Element* text : elements) {
        const Rect ink = Driver::referenceToWindow().apply(text->ink);
        const double parts = std::max(1.0, std::round(ink.width / (ink.height * STRETCH_PER_HEIGHT)));
        const double stretch = ink.width / parts;
        for (double x = ink.x; x + stretch / 2 < ink.right(); x += stretch) {
            if (standsOut(shown, tinted, hidden, {x, ink.y, stretch, ink.height}) == false) {
                faults.push_back(fmt::format("{} \"{}\" is faint on its background", text->name, text->text));
                break;
            }
        }
    }
    return faults;
}

std::optional<std::string> blankness() {
    const Pixels frame = Display::instance().capture();
    const std::size_t count = frame.rgba.size() / Pixels::BYTES_PER_PIXEL;
    if (count == 0) {
        return "is empty";
    }
    std::unordered_map<std::uint32_t, std::size_t> colours;
    double light = 0;
    for (std::size_t offset = 0; offset < frame.rgba.size(); offset += Pixels::BYTES_PER_PIXEL) {
        light += brightness(frame, offset);
        std::uint32_t key = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            key = key << 8 | std::uint32_t(frame.rgba[offset + channel] / COLOUR_STEP);
        }
        ++colours[key];
    }
    std::size_t most = 0;
    for (const auto& [colour, pixels] : colours) {
        most = std::max(most, pixels);
    }
    if (double(most) >= MOST_OF_ONE_COLOUR * double(count)) {
        return "is all of one colour";
    }
    if (light / double(count) < DARKEST_MEAN) {
        return "is black";
    }
    return std::nullopt;
}

}

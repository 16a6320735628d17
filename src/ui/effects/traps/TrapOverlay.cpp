/*
 * Places a fixed set of strokes around the screen and shifts them all every few frames, until the
 * overlay takes itself off the display. Each stroke works out its own place and angle from the
 * table; the overlay only counts frames and passes on the number of the jolt.
 */
#include "ui/effects/traps/TrapOverlay.h"

#include "lumo/context/SettingsContext.h"
#include "ui/effects/FxParts.h"

namespace quarrow::inline ui {
namespace {

// The overlay goes on the step after this one, so the tenth jolt, at frame 50, is still shown.
constexpr int FRAMES = 50;
constexpr int FRAMES_PER_JOLT = 5;
constexpr int JOLTS = 6;

struct Stroke {
    // Measured as if the screen were square; the constructor of Trait stretches it to the real
    // proportions.
    double degrees;
    /// From the middle of the screen, in half screens.
    double distance;
    // Steps from wherever the stroke then is, not offsets from its first place, so they add up.
    Point jolts[JOLTS];
};

constexpr Stroke STROKES[]{
    {-153, 1.02, {{6, 0}, {-6, -8}, {-8, -6}, {6, -4}, {-2, -2}, {-4, 20}}},
    {-141, 1.13, {{-6, 0}, {6, 6}, {-6, -6}, {6, 0}, {-6, -4}, {6, 4}}},
    {-136, 1.14, {{0, 6}, {-6, -6}, {6, 6}, {-8, -4}, {-6, -4}, {14, 2}}},
    {-132, 0.99, {{0, -6}, {6, 8}, {-6, 4}, {0, -6}, {6, -4}, {-6, 4}}},
    {-124, 1.07, {{6, 0}, {6, 6}, {-14, -6}, {4, 6}, {10, -4}, {-12, -2}}},
    {-115, 0.91, {{0, -6}, {-6, 6}, {-6, 0}, {6, -2}, {20, -10}, {-14, 12}}},
    {-53, 1.01, {{0, -2}, {12, 8}, {-6, -2}, {14, -8}, {-8, 0}, {-14, 8}}},
    {-46, 1.14, {{6, 0}, {0, 6}, {-6, -6}, {-6, 0}, {0, -6}, {6, 6}}},
    {-40, 1.05, {{-2, 6}, {-4, 0}, {-2, -6}, {2, -6}, {2, -4}, {4, 10}}},
    {-37, 1.15, {{8, 0}, {0, -6}, {-6, 4}, {-2, 6}, {0, 12}, {0, -16}}},
    {-33, 1.12, {{0, 6}, {-6, 0}, {4, -6}, {6, 0}, {-4, 6}, {0, -18}}},
    {-10, 0.97, {{-8, 4}, {0, -8}, {16, 4}, {-8, -4}, {0, 2}, {0, -8}}},
    {38, 1.15, {{8, 0}, {0, 6}, {0, -6}, {8, 4}, {6, -2}, {-22, -2}}},
    {41, 1.05, {{0, -12}, {-6, 0}, {0, 6}, {4, -6}, {0, 8}, {2, 4}}},
    {45, 1.22, {{-6, 0}, {-6, 0}, {6, 4}, {-6, -4}, {-6, -2}, {18, 2}}},
    {55, 1.08, {{-6, 0}, {6, 0}, {4, 6}, {-6, -4}, {2, 6}, {0, -8}}},
    {63, 1.08, {{0, 0}, {6, 6}, {-6, -4}, {-6, -4}, {8, 12}, {-2, -10}}},
    {112, 1.07, {{4, 0}, {-6, 6}, {-6, 0}, {6, 0}, {-6, -6}, {8, 0}}},
    {129, 1.17, {{6, 0}, {0, 6}, {-6, 2}, {6, -4}, {0, -4}, {-6, -10}}},
    {133, 1.02, {{0, 6}, {6, 0}, {-6, -2}, {-2, 6}, {2, 6}, {0, -16}}},
    {135, 1.1, {{0, -6}, {0, -6}, {-6, 6}, {2, -6}, {-2, -8}, {6, 20}}},
    {171, 0.84, {{-6, 0}, {-1, -8}, {-6, -5}, {6, 5}, {-4, -6}, {11, 14}}},
};

/// One stroke, pointing away from the middle of the screen.
class Trait final : public Image {
public:
    explicit Trait(const Stroke& stroke) : Image(FxParts::texture("TrapLine")), _stroke(stroke) {
        const Point center{settingsContext().WIDTH / 2.0, settingsContext().HEIGHT / 2.0};
        const Point direction = Point::polar(1, Angle::fromDegrees(stroke.degrees));
        // Scaling by the half width and half height puts distance 1 on an ellipse that touches the
        // screen's edges. The stroke at 45 degrees and 1.22 starts about 0.86 of the way from the
        // middle to the corner, as 0.707 * 1.22 is 0.86.
        const Point toEdge{direction.x * center.x, direction.y * center.y};
        // The middle of the left end is the anchor, so the stroke turns about its inner end.
        setPivot(0, height() / 2);
        setPosition(center + toEdge * stroke.distance);
        // Taken from the stretched vector, because unequal halves change the angle: on a 16:9
        // screen 45 degrees becomes about 29.
        setRotation(Angle::fromRadians(std::atan2(toEdge.y, toEdge.x)));
    }

    // Counts start at 1, so the entries are used in the order 1 to 5, then 0, then 1 to 4.
    void jolt(int count) { setPosition(position() + _stroke.jolts[count % JOLTS]); }

private:
    // A reference into the constant table; a stroke passed here must outlive the image.
    const Stroke& _stroke;
};

}

void TrapOverlay::construct() {
    Sprite::construct();
    setTouchable(false);
    for (const Stroke& stroke : STROKES) {
        addChild(make<Trait>(stroke));
    }
    on(DisplayEvent::GPU_FRAME, this, &TrapOverlay::step);
}

void TrapOverlay::step() {
    if (++_frame % FRAMES_PER_JOLT == 0) {
        // Each child is cast to Trait, so nothing else may be added to the overlay.
        for (int index = 0; index < numChildren(); ++index) {
            childAt(index).as<Trait>()->jolt(_frame / FRAMES_PER_JOLT);
        }
    }
    if (_frame > FRAMES) {
        off(DisplayEvent::GPU_FRAME, this);
        removeFromParent();
    }
}

}

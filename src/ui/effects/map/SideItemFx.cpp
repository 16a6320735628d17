/*
 * Animates a side item over 90 frames that play once: the caption pops at the start, the icon
 * beats twice from frame 30 to 58, and sparkles come and go throughout. construct() puts icon and
 * caption into holders with a pivot, so that they scale about a point of their own. turn() sets
 * both scales from the current frame, while the sparkles count their own age. The icon is smoothed
 * in a special way only while it beats.
 */
#include "ui/effects/map/SideItemFx.h"

#include "lumo/context/MainContext.h"
#include "ui/effects/FxParts.h"

namespace quarrow::inline ui {
namespace {

constexpr int FRAMES = 90;
constexpr Point ICON_CENTER{48, 43};
constexpr double CAPTION_TOP = 70;
constexpr Point CAPTION_PIVOT{48, 18};
/// The side card that the item stands on begins at this x of the item's frame; its outline and light rim take the
/// next few units, which a caption keeps clear of.
constexpr double CARD_LEFT = 2;
constexpr double CARD_RIM = 8;
constexpr double LINE_TIGHTENING = -2;
/// A glyph that lies further below the one before it begins a line.
constexpr double LINE_BREAK_DROP = 12;

constexpr int FIRST_BEAT_FRAME = 30;
constexpr int LAST_BEAT_FRAME = 58;
constexpr int HALF_BEAT_FRAMES = 7;

struct Sparkle {
    int delay;
    Point position;
    double scale;
};

constexpr Sparkle SPARKLES[]{{2, {22, 102}, 0.6},  {5, {72, 99}, 0.6},  {5, {32, 91}, 0.4}, {11, {50, 80}, 0.8},
                             {11, {60, 104}, 0.4}, {25, {52, 79}, 0.4}, {27, {37, 57}, 1},  {32, {17, 39}, 1},
                             {38, {69, 24}, 1},    {48, {30, 21}, 1},   {56, {70, 62}, 1}};
constexpr int SPARKLE_FRAMES = 25;

constexpr int CAPTION_PEAK_FRAME = 8;

constexpr double captionScale(int frame) {
    // Rises to 1.32 at frame 8, then falls from about 1.30 at frame 9 to about 1.01 at frame 19,
    // and rests at 1 from frame 20.
    return frame <= CAPTION_PEAK_FRAME ? 1 + frame / 25.0 : frame < 20 ? 1.33 - (frame - 8) / 34.0 : 1;
}

/// The frame counts from the first beat.
double beatScale(int frame) {
    // Frames 0 to 6 rise from 1 to 1.15 and frames 7 to 13 fall back to 1. The last beat frame
    // counts as 28, which begins a new rise and so gives exactly 1.
    const double swell = frame % HALF_BEAT_FRAMES / 40.0;
    return frame / HALF_BEAT_FRAMES % 2 == 0 ? 1 + swell : 1.15 - swell;
}

double sparkleScale(int age) {
    // Grows from 0.25 at age 0 to 0.91 at age 11, holds 1 to age 16, and shrinks to about 0.33 at
    // age 25.
    return age <= 11 ? 0.25 + 0.06 * age : age <= 16 ? 1 : 0.25 + (26 - age) / 12.0;
}

// Goes down through nested sprites to the images in them; an object that is neither is left alone.
void smooth(const Ref<DisplayObject>& object, Smoothing smoothing) {
    if (const auto image = object.as<Image>()) {
        image->setSmoothing(smoothing);
    } else if (const auto sprite = object.as<Sprite>()) {
        for (const Ref<DisplayObject>& child : sprite->children()) {
            smooth(child, smoothing);
        }
    }
}

/// An item that only holds something.
class BlankItem final : public Sprite, public ITimelineSpriteItem {
public:
    // Empty, because SideItemFx::turn() scales the holders itself.
    void turn() override {}
    void reset() override {}
};

/// A sparkle that grows, holds and shrinks.
class LitePart final : public Image, public ITimelineSpriteItem {
public:
    explicit LitePart(const Sparkle& sparkle) : Image(FxParts::texture("side_particle")), _sparkle(sparkle) {
        setPivot(width() / 2, width() / 2);
        setPosition(sparkle.position);
        reset();
    }

    void turn() override { show(_age + 1); }
    // The age starts below 0 to make the delay: with a delay of 2, the third turn reaches age 1
    // and shows the sparkle.
    void reset() override { show(-_sparkle.delay); }

private:
    void show(int age) {
        _age = age;
        setVisible(age > 0 && age <= SPARKLE_FRAMES);
        // A hidden sparkle takes the scale of age 0, so the formula is not used outside its range.
        setScale(_sparkle.scale * sparkleScale(visible() ? age : 0));
    }

    Sparkle _sparkle;
    int _age = 0;
};

}

SideItemFx::SideItemFx(const Ref<DisplayObject>& icon, const Ref<Sprite>& caption)
    : TimelineSprite(FRAMES, {.autorun = false, .once = true}), _icon(icon), _caption(caption) {}

void SideItemFx::construct() {
    TimelineSprite::construct();
    setTouchable(false);

    _iconHolder = addChild(make<BlankItem>());
    _iconHolder->addChild(_icon);
    _iconHolder->setPivot(_icon->width() / 2, _icon->height() / 2);
    _iconHolder->setPosition(ICON_CENTER);

    _captionHolder = addChild(make<BlankItem>());
    _captionHolder->addChild(_caption);
    _captionHolder->setPivot(CAPTION_PIVOT.x, CAPTION_PIVOT.y);
    // The position is where the pivot goes. A caption 25 high has it at 70 + 12 = 82, and the
    // floor keeps it on a whole unit.
    _captionHolder->setPosition(CAPTION_PIVOT.x, CAPTION_TOP + std::floor(_caption->height() / 2));

    for (const Sparkle& sparkle : SPARKLES) {
        addChild(make<LitePart>(sparkle));
    }
    adjustLineSpacing(*_caption, LINE_TIGHTENING);
    smooth(_caption, Smoothing::Bilinear);
    smoothIcon(false);
}

Rect SideItemFx::captionBox(double height) {
    // The width is chosen for the caption's largest moment: 38 / 1.32 gives 28, so the box runs
    // from x 20 to 76. At the peak its left edge reaches about 11, still clear of the rim, which
    // ends at 10.
    const double halfWidth = std::floor((CAPTION_PIVOT.x - CARD_LEFT - CARD_RIM) / captionScale(CAPTION_PEAK_FRAME));
    return {CAPTION_PIVOT.x - halfWidth, 0, 2 * halfWidth, height};
}

void SideItemFx::adjustLineSpacing(Sprite& caption, double amount) {
    double shift = 0;
    std::optional<double> previousY;
    for (const Ref<DisplayObject>& glyph : caption.children()) {
        // Glyphs must come in reading order. The shift adds up from line to line: with -2, lines
        // at 0, 20 and 40 go to 0, 18 and 36. The comparison uses the previous glyph's shifted
        // place.
        if (previousY && glyph->y() - *previousY > LINE_BREAK_DROP) {
            shift += amount;
        }
        glyph->moveBy(0, shift);
        previousY = glyph->y();
    }
}

void SideItemFx::turn() {
    // The base goes first, so that the scales below belong to the frame it has moved on to.
    TimelineSprite::turn();
    const bool beating = _currentFrame >= FIRST_BEAT_FRAME && _currentFrame <= LAST_BEAT_FRAME;
    _captionHolder->setScale(captionScale(_currentFrame));
    _iconHolder->setScale(beating ? beatScale(_currentFrame - FIRST_BEAT_FRAME) : 1);
    smoothIcon(beating);
}

void SideItemFx::stop() {
    TimelineSprite::stop();
    // A stop during a beat has no later turn to give the icon its resting smoothing back.
    smoothIcon(false);
}

void SideItemFx::smoothIcon(bool beating) {
    smooth(_icon, beating ? Smoothing::Bilinear : MainContext::instance().SMOOTHING_TYPE);
}

}

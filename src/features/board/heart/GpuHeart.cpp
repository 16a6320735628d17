/*
 * Builds the heart's picture from a library clip and holds the pieces that its animator moves.
 * construct reads places, pictures and text fields from the clip, copies the pictures into
 * textures and stacks fill, overlays and texts in that order. Moving parts sit on timeline
 * sprites: the glow loop runs by itself, while sparks, particles, shine and blinking wait to be
 * played. The animator sets the levels of fill, band and shine directly, and passes a level to
 * triggerAdd and triggerLoss. A gain reports back through _onGainArrived.
 */
#include "features/board/heart/GpuHeart.h"

#include "features/board/effects/GpuGridShine.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Numbers.h"
#include "platform/library/Clip.h"
#include "platform/text/TextField.h"
#include "ui/effects/heart/HeartGlow.h"
#include "ui/effects/heart/HeartShine.h"
#include "ui/effects/heart/HpAddFx.h"
#include "ui/effects/heart/HpLossFx.h"
#include "ui/effects/timeline/ITimelineSpriteItem.h"
#include "ui/resources/FontDefs.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace quarrow::inline features {

namespace {

constexpr TimelineOptions ON_DEMAND{.autorun = false};
constexpr TimelineOptions ONCE{.autorun = false, .once = true};
// The gain's timeline has 53 frames, so the report comes while it is still running.
constexpr int GAIN_ARRIVAL_FRAME = 35;
constexpr double AMOUNT_SCALE = 1.2;

struct GlowPlace {
    int start;
    double x, y, inY, outY;
};
// The places are offsets from the middle of the fill, where the loop stands, and the starts are
// frames of its 100.
constexpr GlowPlace GLOWS[] = {{1, -41, -47, -0.05, 0},   {17, 40, 20, 0, 0.1},      {28, 15, -44, 0.05, 0.05},
                               {37, -41, 27, 0, 0.05},    {45, -4, -48, 0.05, -0.1}, {56, -2, 5, 0.05, 0.05},
                               {64, 34, -48, -0.05, 0.05}};

struct ShinePlace {
    int start;
    double x, y, scale;
};
constexpr ShinePlace LOOP_SHINES[] = {{11, -15, -44, 1}, {36, 32, -16, 1}, {58, -32, -8, 1}};
constexpr ShinePlace GAIN_SHINES[] = {{1, 17, -9.6, 0.7}, {6, 106.1, -7.3, 0.5}, {12, 63.5, -7.7, 0.8}};

struct Spark {
    int start;
    double x, y, angle;
    int fade;
};
// The largest sum of start and fade is 16 + 28 = 44, the length given to the _loss timeline; a
// longer spark needs a longer timeline.
constexpr Spark LOSS_SPARKS[] = {{0, 22.7, 8.6, -1.7, 31},  {16, 49.7, 12, -1.6, 28},   {5, 74.1, 6, -1.55, 33},
                                 {10, 87.3, 17, -1.58, 27}, {5, 113.8, 6.9, -1.45, 25}, {11, 120.9, 15.1, -1.62, 20},
                                 {0, 103.2, 8.6, -1.7, 31}};

/// The glow of low health, which rises and falls once a cycle.
class HeartBlink final : public Sprite, public ITimelineSpriteItem {
public:
    void turn() override {
        const double rise = 2 * PEAK * TimelineSprite::of(*this).ratio();
        // The smaller of a rising and a falling line makes a triangle: alpha is 0.3 at a quarter
        // of the cycle, 0.6 at half and 0.3 again at three quarters.
        setAlpha(std::min(rise, 2 * PEAK - rise));
    }
    void reset() override { setAlpha(0); }

private:
    static constexpr double PEAK = 0.6;
};

/// The shield, which swells a little once a cycle.
class HeartShield final : public Sprite, public ITimelineSpriteItem {
public:
    void turn() override {
        const double share = TimelineSprite::of(*this).ratio();
        // At most 5% larger, halfway through the cycle, and back to 1 at its end, so that the
        // repeat shows no jump.
        setScale(1 + std::min(share, 1 - share) / 10);
    }
    void reset() override { setScale(1); }
};

/// The fonts and colours of the heart's texts, and how the amount and the shield counter sit.
struct HeartTextStyles {
    HeartTextStyle amount, shield, add, sub, full;
    /// The amount's box stands that far below its field.
    double amountDrop;
    /// The amount and the shield counter move that far right.
    double shift;
};

const HeartTextStyles& tabletTexts() {
    static const std::string font = FontDefs::toFontName(FontDefs::BDCS_WLB) + "_20";
    static const HeartTextStyles texts{.amount = {.font = "bdcs_wk_20"},
                                       .shield = {.font = font},
                                       .add = {.font = font},
                                       .sub = {.font = font},
                                       .full = {.font = font},
                                       .amountDrop = 5,
                                       .shift = 0};
    return texts;
}

// The phone layout's fonts are in packs of their own; its texts are larger and keep clear of the grid's left edge.
constexpr double PHONE_TEXT_SIZE = 30;
constexpr double PHONE_LEFT_LIMIT = -17;

const HeartTextStyles& phoneTexts() {
    const auto style = [](const char* font, std::optional<Rgb> color = std::nullopt) {
        return HeartTextStyle{.font = font, .color = color, .size = PHONE_TEXT_SIZE, .leftLimit = PHONE_LEFT_LIMIT};
    };
    static const HeartTextStyles texts{.amount = style("londrina_big_white_50"),
                                       .shield = style("tms_smart_30", 0x7286D2),
                                       .add = style("tms_smart_30", 0x43C221),
                                       .sub = style("tms_smart_30", 0xEB3F20),
                                       .full = style("tms_normal_black_14", 0x000000),
                                       .amountDrop = 0,
                                       .shift = 6};
    return texts;
}

void addShines(Sprite& timeline, const auto& places) {
    for (const ShinePlace& place : places) {
        timeline.addChild(make<HeartShine>(place.start, place.x, place.y, place.scale));
    }
}

}

void GpuHeart::construct() {
    Sprite::construct();
    const Ref<Clip> clip = Classes::getClip("grid.ui.HeartAnim");
    // Taken from the clip before anything is built: the loop and the shield are placed by this
    // point, and the animator aims effects at it.
    midX = clip->child("_fill")->x();
    midY = clip->child("_fill")->y();
    // The tutorial finds the heart's background by this name, to show the heart through its shade.
    addChild(imageOf(*clip->childAt(0)))->setName("bg");
    // Later children cover earlier ones, so the order of these calls is the order of the layers.
    // buildOverlays also takes parts out of the clip.
    buildFill(*clip);
    buildOverlays(*clip);
    buildTexts(*clip);
}

// The textures are this object's to free. Pictures made here go on the list that dispose works
// through; one made by another route would not be freed there.
Ref<Image> GpuHeart::imageOf(DisplayObject& clipPart) {
    auto image = toPlacedImage(clipPart);
    _textures.push_back(image->texture());
    return image;
}

void GpuHeart::buildFill(const Clip& clip) {
    const auto masked = addChild(make<Sprite>());
    const auto shape = imageOf(*clip.child("_mask"));
    masked->setMask(shape);
    masked->setClipRect(shape->bounds());
    // The band is added before the bar and so lies beneath it: it shows only where the fill has
    // made way.
    part = masked->addChild(imageOf(*clip.child("_removedPart")));
    bar = masked->addChild(make<Sprite>());
    // The fill, its glows and its shines share the bar, so setting the bar's y moves them
    // together. The sparks and the gain's shine are outside it and get a level of their own.
    body = bar->addChild(imageOf(*clip.child("_fill")));

    loop = bar->addChild(make<TimelineSprite>(100));
    loop->setPosition(midX, midY);
    for (const GlowPlace& glow : GLOWS) {
        loop->addChild(make<HeartGlow>(glow.start, glow.x, glow.y, glow.inY, glow.outY));
    }
    addShines(*loop, LOOP_SHINES);
    _loss = masked->addChild(make<TimelineSprite>(44, ON_DEMAND));
    shine = masked->addChild(make<TimelineSprite>(48, ONCE));
    addShines(*shine, GAIN_SHINES);
}

void GpuHeart::buildOverlays(Clip& clip) {
    const auto glow = clip.child<Sprite>("_blink");
    // The picture is taken at full strength, because HeartBlink sets the alpha that is seen.
    glow->childAt(0)->setAlpha(1);
    _blink = addChild(make<TimelineSprite>(72, ON_DEMAND));
    _blink->addChild(make<HeartBlink>())->addChild(imageOf(*glow));
    setBlink(false);

    const auto overlay = make<Sprite>();
    for (int taken = 0; taken < 2; ++taken) {
        // Adding a part to the overlay takes it out of the clip, and the next one moves up to the
        // same index. The two parts above the glow are thus collected in their order and then
        // drawn into a single texture.
        overlay->addChild(clip.childAt(clip.childIndex(glow) + 1));
    }
    addChild(imageOf(*overlay));

    _add = addChild(make<TimelineSprite>(53, TimelineOptions{.autorun = false, .once = true, .sync = true}));
    // This script is the link back to the animator: the band of a gain appears only when the
    // timeline gets here.
    _add->addFrameScript(GAIN_ARRIVAL_FRAME, _onGainArrived);

    shield = addChild(make<TimelineSprite>(60, ON_DEMAND));
    shield->setPosition(midX, midY);
    // Unseen until the animator shows the first shield.
    shield->setAlpha(0);
    const auto picture = shield->addChild(make<HeartShield>())->addChild(imageOf(*clip.child("_shield")));
    // Centred on its parent's origin, so that swelling and popping up work from the middle and not
    // from a corner.
    picture->setPosition(-picture->width() / 2, -picture->height() / 2);
}

void GpuHeart::buildTexts(const Clip& clip) {
    const HeartTextStyles& styles = settingsContext().isSmartLayout ? phoneTexts() : tabletTexts();
    const auto amount = clip.child<TextField>("_hpAmountTf");
    // The shift to the left makes up for the scale of 1.2: a field 100 wide grows to 120 and,
    // starting 10 further left, reaches 10 over on either side.
    amountTf = addChild(
        make<HeartText>(*amount, styles.amount, amount->position() + Point{-0.1 * amount->width(), styles.amountDrop}));
    amountTf->setScale(AMOUNT_SCALE);
    amountTf->moveBy(styles.shift, 0);

    const auto counter = clip.child<Sprite>("_centeredShieldCounter");
    shieldCounter = addChild(make<TimelineSprite>(1, ON_DEMAND));
    // The counter is a sprite of its own around the text, which lets the animator bump it apart
    // from the shield's picture.
    shieldCounter->setPosition(roundHalfUp(counter->x()) + styles.shift, roundHalfUp(counter->y()));
    shieldTf = shieldCounter->addChild(make<HeartText>(*counter->childAt(0).as<TextField>(), styles.shield));
    shieldTf->setAlpha(0);

    const auto addHidden = [&](const char* field, const HeartTextStyle& style) {
        auto text = addChild(make<HeartText>(*clip.child<TextField>(field), style));
        text->setVisible(false);
        return text;
    };
    addTf = addHidden("_dpDeltaTf", styles.add);
    subTf = addHidden("_dpNegDeltaTf", styles.sub);
    fullTf = addHidden("_fullHealthTf", styles.full);
    // These words stay the same, so they are written once; the two deltas are written anew for
    // each change.
    fullTf->write(_("Already at full Health!"));
}

void GpuHeart::triggerAdd(double py) {
    // Rewound first, so that a gain plays from its beginning and passes the arrival frame again.
    // Without that report the animator would never finish the change.
    _add->setCurrentFrame(0);
    _add->addChild(make<HpAddFx>(4, -6.3, 107.2));
    // The second stream is mirrored to come from the other side, and it starts 4 frames before the
    // first.
    _add->addChild(make<HpAddFx>(0, 125.3, 107.2))->setScaleX(-1);
    _add->setY(py);
    _add->play();
}

void GpuHeart::triggerLoss(double py) {
    for (const Spark& spark : LOSS_SPARKS) {
        // The sparks are made afresh for each loss, at places relative to the timeline, which then
        // moves to the level that was lost.
        _loss->addChild(make<HpLossFx>(spark.start, spark.x, spark.y, spark.angle, spark.fade));
    }
    _loss->setY(py);
    _loss->play();
}

void GpuHeart::setBlink(bool on) {
    if (on) {
        _blink->play();
    } else {
        // Stopping alone would leave the glow at whatever alpha the cycle had reached, so it is
        // rewound and hidden by hand. play needs no such care, as turn sets the alpha from the
        // cycle.
        _blink->stop();
        _blink->setCurrentFrame(0);
        _blink->childAt(0)->setAlpha(0);
    }
}

void GpuHeart::dispose() {
    removeFromParent();
    // The heart has left the display by now, so nothing draws from these textures. The exchange
    // empties the list, and a second call finds nothing left to free.
    for (const Ref<Texture>& texture : std::exchange(_textures, {})) {
        texture->dispose();
    }
    Sprite::dispose();
}

}

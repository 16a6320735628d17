/*
 * Builds short timelines that bring a grid in, take it out or show a line of praise, and takes a
 * still picture of a board. The first two cover the change of the content's alpha with a flash in
 * the frame's shape, which they add to the screen and dispose of at the end. congrat does the same
 * with its own image and texture. snapshot runs at once, without a timeline: it hides parts of the
 * board, captures it, restores it and scales the result.
 */
#include "features/board/effects/GridEffects.h"

#include "features/board/Bloc.h"
#include "features/board/effects/GpuGridShine.h"
#include "features/board/pickups/BaseDoober.h"
#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Filters.h"
#include "platform/display/Texture.h"
#include "platform/text/TextFormat.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"
#include "ui/effects/GpuCapture.h"
#include "ui/widgets/GradientText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarrow::inline features {

namespace {

constexpr Point SMALL_POSITIONS[] = {{9.5, 7.35},     {60.5, 5.35},    {126.5, 7.35},   {308.3, 22.35},
                                     {416.3, 57.35},  {321.3, 104.25}, {103.5, 186.05}, {12.5, 230.4},
                                     {395.8, 322.65}, {-5, 368.65},    {100, 407.7},    {345.8, 410.7}};
constexpr Point BIG_POSITIONS[] = {{0, 127},       {18, 17},        {360.8, 0},     {384.8, 186.05},
                                   {12.5, 414.35}, {275.3, 404.35}, {393.3, 378.35}};
constexpr Point BURST_CENTER{220, 230};
constexpr double APPEAR_WAIT = 0.015;
constexpr double FLASH_ALPHA = 0.75;

constexpr Rect CONGRAT_BOX{0, 0, 1024, 100};
constexpr Point CONGRAT_TOP{512, 400};
constexpr double CONGRAT_SIZE = 95;
constexpr Glow CONGRAT_OUTLINE{.color = 0x3C1A1A, .blurX = 4, .blurY = 4, .strength = 10};
constexpr DropShadow CONGRAT_SHADOW{.distance = 6, .angleDegrees = 72, .alpha = 0.58, .blurX = 1, .blurY = 1};

constexpr double SNAPSHOT_SIDE = 231;
constexpr Rgb SNAPSHOT_BACKGROUND = 0xC0E5EE;

auto linear(const Ref<DisplayObject>& object, double seconds) {
    return tween(object).over(seconds).ease(Ease::Linear);
}

/// The frame's shape, transparent, squeezable towards its middle line.
Ref<Image> addFlash(Sprite& screen, const Rect& frame, int sizeClass) {
    // The pivot is in the picture's own units but height() includes the scale. A picture 100 high
    // at scale 4 has its pivot at 50 and stands 200 below the frame's top, so that it covers the
    // frame exactly.
    auto flash = screen.addChild(GpuGridShine::createGridMask(sizeClass));
    flash->setPivotY(flash->localBounds().height / 2);
    flash->setPosition(frame.x, frame.y + flash->height() / 2);
    flash->setAlpha(0);
    return flash;
}

Ref<Sprite> createAppearFx(Point center) {
    auto burst = make<Sprite>();
    const auto addDots = [&](const auto& positions, double scale) {
        for (const Point position : positions) {
            const auto dot = burst->addChild(FxParts::image("fx_particle_dot"));
            dot->setScale(scale);
            // Places are kept relative to the burst's centre, so that scaling the burst drives the
            // dots outwards. The first small dot, at 9.5, 7.35, ends up at -210.5, -222.65.
            dot->setPosition(position - BURST_CENTER);
        }
    };
    addDots(SMALL_POSITIONS, 0.5);
    addDots(BIG_POSITIONS, 1);
    burst->setPosition(center);
    return burst;
}

}

void GridEffects::appear(const Ref<Sprite>& screen, const Ref<Sprite>& content, const Rect& frame, int sizeClass,
                         bool withBursts, const Callback<>& onFinished) {
    const auto flash = addFlash(*screen, frame, sizeClass);
    // Squeezed only after addFlash has placed it, since the placing uses the full height. From 0.8
    // to the mask scale of 4, the flash opens from a fifth of its height.
    flash->setScaleY(0.8);
    content->setAlpha(0);

    const auto line = make<Timeline>();
    line->setDelay(APPEAR_WAIT);
    // The flash is fully open at 0.24 s, just when the content starts to fade in beneath it. The
    // content is complete at 0.49 s, shortly after the flash has gone at 0.47 s.
    line->insert(0.03, linear(flash, 0.21).to(prop::alpha, FLASH_ALPHA).to(prop::scaleY, GpuGridShine::MASK_SCALE));
    line->insert(0.34, linear(flash, 0.13).to(prop::alpha, 0));
    line->insert(0.24, linear(content, 0.25).to(prop::alpha, 1));
    if (withBursts) {
        // The second burst has a negative scale, which turns the same dots through the centre, so
        // that the two don't look alike. It ends at 0.64 s and so makes the whole line longer than
        // it is without bursts.
        for (const auto& [start, sign] : {std::pair{0.24, 1.0}, {0.34, -1.0}}) {
            const auto burst = createAppearFx(frame.center());
            burst->setScale(1.25 * sign);
            // The burst joins the screen only at its start; added now, its dots would show before
            // their time.
            line->callAt(start, {screen, [screen, burst] { screen->addChild(burst); }});
            line->insert(start, linear(burst, 0.1).to(prop::scale, 1.5 * sign));
            line->insert(start + 0.1, linear(burst, 0.2)
                                          .to(prop::scale, 1.7 * sign)
                                          .to(prop::alpha, 0)
                                          .onComplete({burst, &Sprite::removeAndDispose}));
        }
    }
    line->call({flash, &Image::removeAndDispose}).onComplete(onFinished);
}

void GridEffects::disappear(const Ref<Sprite>& screen, const Ref<Sprite>& content, const Rect& frame, int sizeClass,
                            double delay, const Callback<>& onFinished) {
    const auto flash = addFlash(*screen, frame, sizeClass);
    // The content fades between 0.05 and 0.25 s after the delay, behind the flash, which starts to
    // clear only when the content has gone. The content stays where it is, at alpha 0; removing it
    // is up to the caller.
    make<Timeline>()
        ->insert(delay, linear(flash, 0.15).to(prop::alpha, FLASH_ALPHA))
        .insert(delay + 0.05, linear(content, 0.2).to(prop::alpha, 0))
        .insert(delay + 0.25, linear(flash, 0.2).to(prop::alpha, 0))
        .call({flash, &Image::removeAndDispose})
        .onComplete(onFinished);
}

Ref<Image> GridEffects::congrat(std::string_view text, bool isLong, const Callback<>& onFinished) {
    const TextFormat format{.font = "Londrina Solid", .size = CONGRAT_SIZE, .color = CONGRAT_OUTLINE.color};
    const auto words =
        make<GradientText>(CONGRAT_BOX, text, format, 0xFFBB00, 0xF8F100,
                           Filters{make<GlowFilter>(CONGRAT_OUTLINE), make<DropShadowFilter>(CONGRAT_SHADOW)});
    // Drawn into one picture, the text with its filters can fade and scale as a plain image. The
    // texture belongs to this function, which has to see to its disposal.
    auto image = make<Image>(GpuGridShine::draw(*words));
    image->centerPivot();
    // The pivot is now the centre, so half the height is added to keep the top edge at 400.
    image->setPosition(CONGRAT_TOP + Point{0, image->height() / 2});
    make<Timeline>()
        ->insert(0, linear(image, 0.15).fromTo(prop::alpha, 0, 1))
        .insert(0, tween(image).fromTo(prop::scale, 0.3, 1).over(0.25).ease(Ease::BounceOut))
        .insert(1, linear(image, isLong ? 0.5 : 0.15).to(prop::alpha, 0).to(prop::scale, 1.3))
        .call({image, &Image::removeAndDispose})
        .call({image->texture(), &Texture::dispose})
        .onComplete(onFinished);
    return image;
}

Ref<Image> GridEffects::snapshot(const Ref<Board>& board, double targetSize) {
    const double alpha = board->alpha();
    auto hidden = board->children();
    // Children that are already invisible are left out of the list too, or showAll(true) would
    // make them appear on the board afterwards.
    std::erase_if(hidden, [](const Ref<DisplayObject>& child) {
        return !child->visible() || child.is<Bloc>() || child.is<BaseDoober>();
    });
    const auto showAll = [&](bool all) {
        board->setAlpha(all ? alpha : 1);
        for (const auto& child : hidden) {
            child->setVisible(all);
        }
    };

    const Rect area{0, 0, board->boardWidth() + 2.0, board->boardHeight() + 2.0};
    // Whole pixels to a block of five keep the lines between the blocks even.
    const double block = board->blocPositionX(Board::NB_CASES_BORDER2);
    const double fit = SNAPSHOT_SIDE / std::max(area.width, area.height);
    // A target size scales the finished picture, so that its longer side fits it.
    const double resize = targetSize > 0 ? targetSize / (fit * std::max(area.width, area.height)) : 1;
    // Rounding the block down sets the scale. With an area of 500 and a block of 245, fit is 0.462
    // and the block 113.19 pixels; it becomes 113, the scale 0.4612 and the width 230.
    const double scale = std::floor(fit * block) / block;
    const int width = floorToInt(scale * area.width);
    const int height = floorToInt(scale * area.height);

    showAll(false);
    const auto large =
        GpuToBitmapData::toBitmapData(board, area, Size{2.0 * width, 2.0 * height}, 1, SNAPSHOT_BACKGROUND);
    // The board gets its children and alpha back before the result is looked at, so that a failed
    // capture leaves it unchanged as well. The caller then receives an empty image, not null.
    showAll(true);
    if (!large) {
        return make<Image>();
    }
    const auto bitmap =
        make<Bitmap>(toInt32(scale * resize * area.width), toInt32(scale * resize * area.height), false);
    // The capture has twice the wanted size, and halving it here smooths the edges. For a target
    // of 462, resize is 2, and the capture is drawn at its own scale.
    bitmap->draw(*large, Matrix::scaling(0.5 * resize, 0.5 * resize));
    large->dispose();
    return make<Image>(bitmap);
}

}

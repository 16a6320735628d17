/*
 * Works out one scale from the window and the reference size and applies it to the GPU root and
 * the classic root alike. The geometry changes at once with each resize of the stage, while
 * smoothing and the REDIM event follow after a delay. The results are also published in
 * GameContext for other layers. The reference size is read from the settings at each use, so a
 * phone stage that changes shape is followed.
 */
#include "app/root/Letterbox.h"

#include "features/phone/PhoneLayout.h"
#include "lumo/context/GameContext.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Image.h"

namespace quarrow::inline app {
namespace {

/// Sizes come in bursts while a window is dragged, so the costly steps wait a little.
constexpr double SETTLING_MS = 500;

Size referenceSize() {
    return {double(settingsContext().WIDTH), double(settingsContext().HEIGHT)};
}

// The smaller ratio wins, so the whole frame fits. With a 1024 by 768 reference and a 2048 by 1200
// window, the ratios are 2 and 1.5625, and 1.5625 is used.
double computeScaleRatio(double width, double height) {
    return std::min(width / referenceSize().width, height / referenceSize().height);
}

// A stage that equals the reference in either dimension counts as unscaled and stays unsmoothed.
Smoothing computeSmoothing() {
    const GpuStage& stage = GpuStage::instance();
    const bool scaled = stage.stageWidth() != referenceSize().width && stage.stageHeight() != referenceSize().height;
    return scaled ? Smoothing::Bilinear : Smoothing::None;
}

// Descends through nested sprites. One whose name contains "forced_smoothing" is passed over with
// its whole subtree, so its images keep their own setting.
void applySmoothing(const Sprite& container, Smoothing smoothing) {
    for (const Ref<DisplayObject>& child : container.children()) {
        if (const auto image = child.as<Image>()) {
            image->setSmoothing(smoothing);
        } else if (const auto sprite = child.as<Sprite>();
                   sprite && !containsText(sprite->name(), "forced_smoothing")) {
            applySmoothing(*sprite, smoothing);
        }
    }
}

}

void Letterbox::construct() {
    GpuStage::instance().on(DisplayEvent::RESIZE, this, &Letterbox::updateDimensions);
    updateDimensions();
}

void Letterbox::dispose() {
    GpuStage::instance().offAll(this);
    Object::dispose();
}

void Letterbox::updateDimensions() {
    const ClassicStage& window = ClassicStage::instance();
    // The phone's stage is as high as the window's shape allows, whatever it was at the launch.
    const bool relaid = settingsContext().isSmartLayout &&
                        PhoneLayout::fitStage(toInt32(window.stageWidth()), toInt32(window.stageHeight()));
    // Must follow the phone fit above, or the scale would come from the previous reference size.
    // In the 2048 by 1200 example the scaled frame is 1600 by 1200 and the offset is 224.
    // Truncation keeps both in whole pixels.
    const double ratio = computeScaleRatio(window.stageWidth(), window.stageHeight());
    const Size scaled{std::trunc(referenceSize().width * ratio), std::trunc(referenceSize().height * ratio)};
    const double offset = std::trunc((window.stageWidth() - scaled.width) / 2);

    if (!settingsContext().isUniversal) {
        GpuStage::instance().setColor(0);
    }
    GpuStage::instance().setStageSize(scaled);
    _root->setScale(ratio);
    // The GPU root stays at the origin because the viewport below carries the offset. The classic
    // root has no such viewport and is moved by itself.
    _root->setPosition(0, 0);

    GameContext& shared = GameContext::instance();
    shared.offset = offset;
    shared.clipbox = Rect{0, 0, referenceSize().width, referenceSize().height};
    const Ref<Sprite>& classicRoot = settingsContext().nativeStage;
    classicRoot->setScale(ratio);
    classicRoot->setX(offset);
    classicRoot->setScrollRect(shared.clipbox);

    GpuStage::instance().setViewport({offset, 0, scaled.width, scaled.height});
    // Sent after scale, clip box and viewport are set, so that listeners lay out against the new
    // values.
    if (relaid) {
        _root->dispatch(GameContext::RELAYOUT);
    }
    MainLoop::instance().after(SETTLING_MS, {this, &Letterbox::settle});
}

// The tree is walked when the smoothing kind has changed, not after each resize. REDIM goes out
// either way, since the size may have changed without it.
void Letterbox::settle() {
    const Smoothing smoothing = computeSmoothing();
    if (std::exchange(MainContext::instance().SMOOTHING_TYPE, smoothing) != smoothing) {
        applySmoothing(GpuStage::instance(), smoothing);
    }
    _root->dispatch(GameContext::REDIM);
}

}

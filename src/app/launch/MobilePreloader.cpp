/*
 * Carries the launch from the splash to the first screen. Construction shows the splash and waits
 * for a frame; launch then makes MobileMain on that frame, and land clears up once a screen has
 * entered. Along the way each stage writes its name to the guard's status, which the guard adds to
 * its error reports. Between launch and land, popup events swap the splash for a blurred copy and
 * back, so _splash and _frostedSplash have to change in step.
 */
#include "app/launch/MobilePreloader.h"

#include "app/root/MobileMain.h"
#include "builtin/BuiltinAssets.h"
#include "lumo/context/LocalSettings.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/utils/System.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FullScreen.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/files/ImageCodec.h"
#include "ui/effects/GpuCapture.h"

namespace quarrow::inline app {
namespace {

// How long the guard still takes uncaught errors after the first screen has entered.
constexpr double GUARD_OVERTIME_MS = 50;
constexpr std::pair<std::int64_t, std::int64_t> FIRST_IMMERSIVE_VERSION{4, 4};

}

bool MobilePreloader::isImmersiveCapable(std::string_view osVersion) {
    const std::vector<std::string> parts = split(osVersion, ".");
    // The index is not checked here; the size test in the return statement has to come first.
    const auto part = [&](std::size_t index) { return parseLeadingInteger(parts[index]).value_or(0); };
    // Pairs compare the major number first: "4.4.2" gives (4, 4) and passes, "4.3" fails, and
    // "5.0" passes although its minor number is lower.
    return parts.size() >= 2 && std::pair(part(0), part(1)) >= FIRST_IMMERSIVE_VERSION;
}

void MobilePreloader::construct() {
    // Made before the splash is decoded, so that the guard is already listening for uncaught
    // errors during the rest of the launch.
    _guard = make<StartupGuard>(this);

    Pixels picture = decodeImage(builtinAsset("splash.png"));
    // Picture pixels per unit of the game's width: a picture twice as wide as WIDTH gets a density
    // of 2. The cast keeps the fraction.
    const double density = double(picture.width) / settingsContext().WIDTH;
    _splash = addChild(make<Image>(Texture::fromPixels(std::move(picture), density)));
    requestFullScreen();

    once(DisplayEvent::ENTER_FRAME, this, &MobilePreloader::launch);
    once(DisplayEvent::ADDED_TO_STAGE, this, &MobilePreloader::onAddedToStage);
    _guard->status = "1_preloader_constructor_ended";
}

void MobilePreloader::requestFullScreen() {
    FullScreen& screen = FullScreen::instance();
    if (System::isAndroid() && isImmersiveCapable(DeviceFacts::current().osVersion) && screen.canHideSystemBars()) {
        // Lean is asked for only when the sticky mode is refused.
        if (!screen.hideSystemBars(SystemBars::StickyImmersive)) {
            screen.hideSystemBars(SystemBars::Lean);
        }
        _supportsFullscreen = true;
    } else if (System::isMobile()) {
        screen.requestAtLaunch(DisplayState::FullScreenInteractive);
    }
}

void MobilePreloader::onAddedToStage() {
    _guard->status = "2_preloader_attached";
    ClassicStage::instance().on(DisplayEvent::RESIZE, this, &MobilePreloader::layOutSplash);
    layOutSplash();
}

void MobilePreloader::layOutSplash() {
    const double width = ClassicStage::instance().stageWidth();
    const double height = ClassicStage::instance().stageHeight();
    // The smaller ratio keeps the whole splash visible. If WIDTH were 500 and HEIGHT 800, a stage
    // of 1000 by 2000 would give min(2, 2.5) = 2, and a splash of that shape would be 1600 high,
    // with 200 left free above and below.
    _splash->setScale(std::min(width / settingsContext().WIDTH, height / settingsContext().HEIGHT));
    _splash->setPosition((width - _splash->width()) / 2, (height - _splash->height()) / 2);
}

void MobilePreloader::launch() {
    _guard->status = "3_first_frame_built";
    ClassicStage::instance().off(DisplayEvent::RESIZE, this);

    _guard->status = "4_preloader_init_start";
    // Set before MobileMain is made, so that its construction can already read it.
    settingsContext().IS_NEW_USER = !LocalSettings::hasPreloadedBefore();
    const auto main = make<MobileMain>();

    _guard->status = "5_main_constructor_end";
    addChild(main);
    MessageBoxManager& popups = MessageBoxManager::instance();
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYING, this, &MobilePreloader::frostUnderFlatPanel);
    // The event alone does not lift the frost: it stays while the manager still counts a box.
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, [this] {
        if (MessageBoxManager::instance().messageBoxCount() == 0) {
            unfrost();
        }
    });
    GpuStage::instance().once(GameEvent::ENTER_SCREEN, this, &MobilePreloader::land);
    _guard->status = "6_main_attached";
}

// The order matters: the popup listeners go first so that no new frost can come, and unfrost runs
// while _splash is still set, because it makes the splash visible again.
void MobilePreloader::land() {
    _guard->status = "7_end_of_initial_loading";
    MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYING, this);
    MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this);
    unfrost();
    removeFromParent();
    std::exchange(_splash, nullptr)->removeFromParent();
    MainLoop::instance().after(GUARD_OVERTIME_MS, {_guard, &StartupGuard::end});
}

// Without a screen there is nothing for the popup manager to frost, and a panel's texts, which have no frame, ran over
// the splash's logo and figures.
void MobilePreloader::frostUnderFlatPanel(const MessageBoxManagerEvent& event) {
    // Nothing to do once land has taken the splash away, or while an earlier panel's frost is
    // still up.
    if (!_splash || _frostedSplash || !event.msgbox->isFlatPanel()) {
        return;
    }
    // Blurred, it is a surface rather than a picture: it covers the whole frame of the game, as the screens do, with
    // the middle of the splash, whose shape may differ.
    const Size own{_splash->width() / _splash->scaleX(), _splash->height() / _splash->scaleY()};
    const Size frame{double(settingsContext().WIDTH), double(settingsContext().HEIGHT)};
    // The largest centred rectangle of the frame's shape that fits in the unscaled splash. For a
    // splash of 600 by 800 and a frame of 500 by 800, crop is min(1.2, 1) = 1, and the rectangle
    // is 500 by 800 at x 50, y 0.
    const double crop = std::min(own.width / frame.width, own.height / frame.height);
    const Rect middle{(own.width - frame.width * crop) / 2, (own.height - frame.height * crop) / 2, frame.width * crop,
                      frame.height * crop};
    _frostedSplash = make<Image>(blurGpuContent(_splash, {.rect = middle}));
    const double width = ClassicStage::instance().stageWidth();
    const double height = ClassicStage::instance().stageHeight();
    const double scale = std::min(width / frame.width, height / frame.height);
    _frostedSplash->setWidth(frame.width * scale);
    _frostedSplash->setHeight(frame.height * scale);
    _frostedSplash->setPosition((width - _frostedSplash->width()) / 2, (height - _frostedSplash->height()) / 2);
    // Takes the splash's own place in the child order, so that what was added above the splash,
    // such as the main object, stays above the copy.
    addChildAt(_frostedSplash, childIndex(_splash));
    _splash->setVisible(false);
}

void MobilePreloader::unfrost() {
    // The exchange makes a call without frost do nothing, which land relies on, as it calls this
    // in either case.
    if (const Ref<Image> frosted = std::exchange(_frostedSplash, nullptr)) {
        // Held separately, because the texture is disposed of after the image that used it.
        const Ref<Texture> texture = frosted->texture();
        frosted->removeAndDispose();
        texture->dispose();
        _splash->setVisible(true);
    }
}

}

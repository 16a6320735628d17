/*
 * Brings the application up on the classic stage and hands over to the GPU scene. Construction
 * prepares the shared sprites, arrival on the stage runs init, and init sets up errors, text
 * units, paths, message boxes, sound and settings before it launches the GPU stage. When the
 * graphics context exists, the classic content moves to the GPU stage's overlay and rendering
 * starts. From then on a graphics error handler and a periodic focus check stay active.
 */
#include "app/root/Main.h"

#include "app/launch/Preloader.h"
#include "app/root/WebSplash.h"
#include "domain/gamedata/BoRandomGrid.h"
#include "lumo/context/LoadingTracker.h"
#include "lumo/context/LocalSettings.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/ErrorsManager.h"
#include "lumo/i18n/Units.h"
#include "lumo/i18n/ZprintfCustomArgs.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/time/Time.h"
#include "lumo/utils/BasePath.h"
#include "platform/core/MainLoop.h"
#include "platform/device/FullScreen.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/files/AppDirectory.h"
#include "platform/input/InputRouter.h"
#include "platform/render/GraphicsError.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/system/ClassicErrorMessageBox.h"
#include "ui/resources/Builtins.h"

namespace quarrow::inline app {
namespace {

constexpr int RANDOM_GRID_SEED = 7;
constexpr unsigned LOADING_BAR_MAXIMUM = 100;
constexpr double FOCUS_CHECK_MS = 500;
/// The GPU root sets the real one.
constexpr Rect FIRST_VIEWPORT{0, 0, 32, 32};
constexpr Rgb UNIVERSAL_STAGE_COLOR = 0xF8F2DC;

}

bool Main::hasSplash() {
    return static_cast<bool>(Preloader::lbar());
}

// Does nothing before the GPU stage has been launched.
void Main::forceExitFromFullScreen() {
    if (GpuStage::instance().isLaunched()) {
        FullScreen::instance().setDisplayState(DisplayState::Normal);
    }
}

// Brings the bar's maximum into line when it differs, so callers need not prepare the bar. Without
// a bar the call has no effect.
void Main::setProgress(double progress) {
    if (const auto& bar = Preloader::lbar()) {
        if (bar->maxProgress() != LOADING_BAR_MAXIMUM) {
            bar->setMaxProgress(LOADING_BAR_MAXIMUM);
        }
        bar->setProgress(progress);
    }
}

// The native stage and the message box root are created here, although they are attached in init,
// because subclasses and services reach them through the shared contexts.
void Main::construct() {
    MainContext& shared = MainContext::instance();
    shared.SMOOTHING_TYPE = Smoothing::None;
    settingsContext().nativeStage = make<Sprite>();
    shared.mbRoot = settingsContext().nativeStage->addChild(make<Sprite>());
    shared.mbRoot->setName("mbRoot");
    once(DisplayEvent::ADDED_TO_STAGE, this, &Main::onAddedToStage);

    if (_splashContent) {
        _splash = make<WebSplash>(_splashContent);
        // The listener is attached before the first value is shown, so later loading steps
        // continue from the end of the first one.
        LoadingTracker::instance().progressListener = {this, &Main::setProgress};
        setProgress(LoadingTracker::instance().STEP_SWF_LOADING.to);
    }
}

void Main::onAddedToStage() {
    // Just below the launcher, whose splash stays on top.
    ClassicStage& stage = ClassicStage::instance();
    stage.addChildAt(this, stage.numChildren() - 1);
    init();
}

// Error handling comes first so that failures in the later steps are trapped. The message box
// queues exist before the error view is set. Local settings are made before this returns, since
// MobileMain::init fills in their layout straight afterwards.
void Main::init() {
    ErrorsManager::initialize(errorsManager());
    ErrorsManager::instance().trapAllErrors();
    TamselABTests::init();
    // A constant seed, so the generator is seeded alike at each launch.
    BoRandomGrid::setSeed(RANDOM_GRID_SEED);
    Units::initialize(make<BookUnits>());
    AbstractzprintfCustomArgs::build(make<zprintfCustomArgs>());
    BasePath::instance().setPathFromStage(AppDirectory::PREFIX);
    registerBuiltinLibrary();

    initMBMan();
    ClassicStage::instance().addChild(settingsContext().nativeStage);
    ErrorsManager::instance().setView(make<ErrorDisplayerProxy>());

    SoundManager::build();
    BasePath::instance().basePath = TamselConfig::instance().engineUrl();
    Time::init();
    settingsContext().localSettings = make<LocalSettings>();
    launchGpuScene();
}

// Called from init and again once the graphics context exists. The check makes the second call
// harmless when the queues are already there.
void Main::initMBMan() {
    if (!MessageBoxManager::initialized()) {
        TamselMessageBoxManager::instance().initializeGameQueues(MainContext::instance().mbRoot);
    }
}

void Main::launchGpuScene() {
    GpuStage& stage = GpuStage::instance();
    // The callback holds this object weakly, so the stage does not keep it alive.
    stage.launch(FIRST_VIEWPORT, [main = Weak<Main>(this)] { return main->createGame(); });
    stage.setColor(settingsContext().isUniversal ? UNIVERSAL_STAGE_COLOR : 0);
    stage.once(DisplayEvent::CONTEXT_CREATED, this, &Main::onContext3DCreated);

    MainLoop& loop = MainLoop::instance();
    // The highest possible priority lets graphics errors be caught and stopped before other
    // handlers see them.
    loop.uncaughtError.connect({this, &Main::onGraphicsError}, std::numeric_limits<int>::max());
    loop.every(FOCUS_CHECK_MS, {this, &Main::checkFocus});
}

void Main::onContext3DCreated() {
    GpuStage::instance().start();

    const Ref<Sprite> overlay = GpuStage::instance().overlay();
    // The shared reference is switched to the overlay, so Letterbox scales the overlay from its
    // next update on. The children move across, including the message box root, whose queues
    // therefore stay valid. Copying the matrix keeps the scale and offset set so far.
    const Ref<Sprite> firstRoot = std::exchange(settingsContext().nativeStage, overlay);
    for (const Ref<DisplayObject>& child : firstRoot->children()) {
        overlay->addChild(child);
    }
    overlay->setMatrix(firstRoot->matrix());
    overlay->setName("nativeOverlay");
    initMBMan();
}

// Rethrows the stored exception to sort it by type, so it must not be null. A graphics error is
// marked handled and stopped, then reported without being thrown again. Anything else leaves the
// flags untouched.
void Main::onGraphicsError(UncaughtError& uncaught) {
    try {
        std::rethrow_exception(uncaught.exception);
    } catch (const GraphicsError& error) {
        uncaught.handled = uncaught.stopped = true;
        ErrorsManager::instance().handleError(
            BaseError(std::string("Gpu error:") + error.what(), {.userMessage = "Graphic initialization issue"}),
            {.throws = false});
    } catch (...) {
        // For the handlers after this one.
    }
}

// Fills an empty focus twice a second and leaves an object that already holds it undisturbed.
void Main::checkFocus() {
    if (!InputRouter::instance().focus()) {
        InputRouter::instance().setFocus(this);
    }
}

}

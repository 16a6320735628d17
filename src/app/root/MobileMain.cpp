#include "app/root/MobileMain.h"
#include "features/devtools/CheatMediator.h"
#include "features/rating/RatingManager.h"
#include "platform/core/LaunchOptions.h"

#include "app/root/MobileGame.h"
#include "domain/gamedata/StaticData.h"
#include "domain/store/BuyController.h"
#include "domain/store/IBuyableModule.h"
#include "features/phone/PhoneLayout.h"
#include "features/settings/MobileSettingsView.h"
#include "lumo/context/GameContext.h"
#include "lumo/context/LocalSettings.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/MobileConfig.h"
#include "lumo/context/MobileIds.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/errors/TamselErrorsManager.h"
#include "lumo/i18n/Locales.h"
#include "lumo/loader/LoaderManager.h"
#include "lumo/loader/NetworkInfoProxy.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/time/OneShotTimer.h"
#include "lumo/utils/System.h"
#include "lumo/widgets/DiagnosticPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/LaunchOptions.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/GpuStage.h"
#include "platform/storage/Storage.h"
#include "platform/tween/AnimationClock.h"
#include "ui/popups/buttons/ButtonDataProviders.h"
#include "ui/popups/formaters/MobileContentFormater.h"
#include "ui/popups/system/WMemoryMessageBox.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline app {
namespace {

constexpr int TABLET_WIDTH = 1024;
constexpr int TABLET_HEIGHT = 768;
/// The clocks stop once a grid in play has paused behind its panel, and start again ahead of the rest of the return.
constexpr int CLOCKS_PRIORITY = 50;

}

void MobileMain::construct() {
    // The three switches of the phone layout agree before the A/B tables are built.
    // Not through TamselConfig, whose first caller would fix the configuration's class.
    if (const LaunchOptions& options = LaunchOptions::current(); options.layout == LayoutKind::Phone) {
        PhoneLayout::switchOn(options.windowWidth, options.windowHeight);
    } else {
        settingsContext().WIDTH = TABLET_WIDTH;
        settingsContext().HEIGHT = TABLET_HEIGHT;
    }
    Main::construct();
    settingsContext().LAYOUT_MODE = Settings::MOBILE_LAYOUT;
}

Ref<ErrorsManager> MobileMain::errorsManager() const {
    return make<TamselErrorsManager>(make<DiagnosticPanel>());
}

Ref<Sprite> MobileMain::createGame() const {
    return make<MobileGame>();
}

void MobileMain::onAddedToStage() {
    MobileAbTestableConfig& config = MobileAbTestableConfig::instance();
    config.init();
    config.setMemoryErrorHandler({this, &MobileMain::tellOfAFailedSave});
    if (const auto& obstacle = Storage::instance().cannotSave()) {
        using enum WMemoryMessageBox::Cause;
        const bool fullDisk = obstacle->cause == StorageCause::NoRoom;
        WMemoryMessageBox::request(obstacle->progressHidden && fullDisk ? ProgressHidden
                                   : obstacle->noSpace                  ? NoRoomYet
                                                                        : SavesNothing,
                                   obstacle);
    }
    // Saves that stop becoming durable are told of by the same popup: as written, unless the disk refused them.
    Storage::instance().savesStalled.connect(
        {this, [] {
             WMemoryMessageBox::request(Storage::instance().syncRefusal() ? WMemoryMessageBox::Cause::SyncsRefused
                                                                          : WMemoryMessageBox::Cause::Stalled);
         }});
    MobileIds::init();
    config.initMobileABTest();
    CheatMediator::initPersistantCheats();

    const Callback<> ignore{this, [] {}};
    setLocale(TRANSLATION_DOMAIN, config.localesUrl(), MainContext::localeCode(), ignore, ignore);
    RatingManager::create().init(LaunchOptions::current().services.applicationId);

    Main::onAddedToStage();
    Lifecycle::instance().on(Lifecycle::ACTIVATE, this, &MobileMain::restartClocks, {.priority = CLOCKS_PRIORITY});
    Lifecycle::instance().on(Lifecycle::ACTIVATE, this, &MobileMain::onActivate);
    Lifecycle::instance().on(Lifecycle::DEACTIVATE, this, &MobileMain::stopClocks, {.priority = CLOCKS_PRIORITY});
    Lifecycle::instance().on(Lifecycle::DEACTIVATE, this, &MobileMain::onDeactivate);
}

// The popup names the space only where the disk was full. A run that saves nothing is told so once, at its start,
// rather than at every save that it cannot make.
void MobileMain::tellOfAFailedSave() {
    const Storage& storage = Storage::instance();
    if (storage.cannotSave()) {
        return;
    }
    const StorageCause cause = storage.lastFailure().cause;
    if (!_failuresTold.insert(cause).second) {
        return;
    }
    WMemoryMessageBox::request(cause == StorageCause::NoRoom ? WMemoryMessageBox::Cause::NoSpace
                                                             : WMemoryMessageBox::Cause::NotSaved);
}

void MobileMain::init() {
    // First, since a storage failure during the rest already calls for a popup.
    Mb::setDataProvider(make<MobileButtonDataProvider>());
    MobileContentFormater::formatProvider() = make<MobileContentFormat>();
    Main::init();
    settingsContext().localSettings->layout = make<MobileSettingsView>();
    LoaderManager::instance().netStateObserverCollection = &NetworkInfoProxy::networkInfo();
}

void MobileMain::onActivate() {
    settingsContext().APP_FG = true;
    if (const auto& settings = settingsContext().localSettings) {
        // Android may leave the sound off for a while after a return, so the state is applied once more later.
        const bool secondUnmute = settingsContext().ANDROID_SOUND_HACK && System::isAndroid();
        if (settings->soundOn()) {
            SoundManager::instance().UnMuteSound(secondUnmute);
        }
        if (settings->musicOn()) {
            SoundManager::instance().unMuteMusic(secondUnmute);
        }
    }
    if (Clock::instance().processMs() - _lastDeactivationMs > IDLE_SYNCHRO && BuyController::ready()) {
        StaticData::instance().buyableModule()->getPurchasesFromStore();
    }
    if (const auto& root = GameContext::instance().root) {
        root->bubble(GameEvent::UI_FOREGROUND);
    }
    BuyController::announce(GameEvent::DISPLAY_PROMO_MB, {});
}

void MobileMain::stopClocks() {
    AnimationClock::classic().pauseAll();
    OneShotTimer::pauseAll();
    GpuStage::instance().stop();
}

void MobileMain::restartClocks() {
    GpuStage::instance().start();
    AnimationClock::classic().resumeAll();
    OneShotTimer::resumeAll();
    ResX::instance().resumeLoadings();
    if (const auto& root = GameContext::instance().root) {
        root->bubble(GameEvent::MOBILE_CHECK_GATE_AUTO_UNLOCK);
    }
}

void MobileMain::onDeactivate() {
    settingsContext().APP_FG = false;
    _lastDeactivationMs = std::max(Clock::instance().processMs(), EARLIEST_DEACTIVATION_MS);
    SoundManager::instance().MuteSound();
    SoundManager::instance().muteMusic();
}

}

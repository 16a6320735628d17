/*
 * Takes the game from an empty stage to a running context through a chain of events. Arrival on
 * the stage starts the load of the game data, its completion starts the load of the language's
 * asset library, and the arrival of that library creates the context. A language change goes
 * through the same data and library steps, but finds the context in place and leaves it alone. The
 * loader kept in GameContext marks which library is awaited, so that results of other loads are
 * ignored.
 */
#include "app/root/Game.h"

#include "app/root/Letterbox.h"
#include "domain/gamedata/StaticData.h"
#include "lumo/context/GameContext.h"
#include "lumo/context/LoadingTracker.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/ErrorsManager.h"
#include "lumo/loader/Classes.h"
#include "lumo/loader/ExtendedLoader.h"
#include "lumo/loader/LoaderManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/ViewManager.h"
#include "platform/inject/ViewWatcher.h"
#include "platform/library/AssetLibrary.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline app {
namespace {

// On the phone layout this gives the images URL, then "localized_assets_smart", then the library
// extension.
std::string localizedLibraryUrl() {
    const char* name = settingsContext().isSmartLayout ? "localized_assets_smart" : "localized_assets";
    return TamselConfig::instance().localizedImagesURL() + name + std::string(AssetLibrary::EXTENSION);
}

}

void Game::construct() {
    GameContext::instance().root = this;
    once(DisplayEvent::ADDED_TO_STAGE, this, &Game::onAddedToStage);
}

void Game::dispose() {
    disposeAndReset(_letterbox);
    Sprite::dispose();
}

void Game::onAddedToStage() {
    _letterbox = make<Letterbox>(this);
    // The edition's configuration precedes the load, and both listeners are attached before it
    // starts, so that even an immediate result is heard.
    initConfig();

    StaticData& data = StaticData::instance();
    data.on(CommonEvent::COMPLETE, this, &Game::onStaticDataLoaded);
    data.on(StaticDataLoader::LOADING_FAIL, this, &Game::onStaticDataFailed);
    data.load(staticDataLoader());
    LoadingTracker::track(&LoadingTracker::STEP_ENGINE_INIT);
}

void Game::onStaticDataFailed(const std::string& file) {
    // Later on it is a language change that has failed, and the language page goes back by itself. A file that cannot
    // be read is reported by the game data.
    if (!_context && file == StaticData::UNUSABLE_FILE) {
        ErrorsManager::instance().handleError(ResourceLoadError(file), {.throws = false});
    }
}

void Game::onStaticDataLoaded() {
    Ref<ExtendedLoader>& loader = GameContext::instance().localeLoader;
    // Forgets a library still being awaited from an earlier pass. If it arrives later, it no
    // longer matches and is dropped. The loading step is tracked when nothing was pending.
    if (!std::exchange(loader, nullptr)) {
        LoadingTracker::track(&LoadingTracker::STEP_SYNCDATA_LOADING);
    }
    ResX::instance().clearLocalisationCache();
    // The library for this locale is already in place, so no loader is left waiting.
    if (Classes::matches(MainContext::localeCode())) {
        return;
    }
    loader = make<ExtendedLoader>(localizedLibraryUrl());
    LoaderManager::instance().on(LoadingEvent::LM_SUCCESS, this, &Game::onLocaleLoaded);
    LoaderManager::instance().addLoaderWithPreset(loader, LoaderPreset::getCriticalDefault());
}

// The manager announces the success of any loader here, hence the comparison. The awaited
// reference is emptied as the library is taken over, which tells the next data load that nothing
// is pending.
void Game::onLocaleLoaded(const Ref<ILoader>& loader) {
    Ref<ExtendedLoader>& awaited = GameContext::instance().localeLoader;
    if (loader != awaited) {
        return;
    }
    LoaderManager::instance().off(LoadingEvent::LM_SUCCESS, this);
    Classes::pushLoaderInfo(std::exchange(awaited, nullptr)->library());
    if (!_context) {
        createContext();
    }
}

// The order matters: the context is installed in Runtime and the scene is watched before start(),
// so code run by the start can find the context and views it adds are noticed. The classic stage
// is watched from after the start, and the edition's hook comes last.
void Game::createContext() {
    BeanList beans = provideBeans();
    beans.add(make<ViewManager>(this));
    _context = make<Context>(this, std::move(beans));
    Runtime::install<Context>(_context);

    _sceneViews = make<ViewWatcher>(_context, &GpuStage::instance());
    _context->start();
    Log::debug("[Engine] MVC Started...");
    _classicViews = make<ViewWatcher>(_context, &ClassicStage::instance());
    onContextCreated();
}

}

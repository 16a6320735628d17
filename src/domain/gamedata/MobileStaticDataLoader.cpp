/*
 * Reads the game data file of the current language and passes the outcome on as the base class's
 * events. One UrlLoader, created with its listeners in `construct`, serves every launch, so
 * `construct` has to run before `launch` or `dispose`. The language is looked up anew at each
 * launch, which is how a relaunch picks up a changed one.
 */
#include "domain/gamedata/MobileStaticDataLoader.h"

#include "lumo/context/LocalSettings.h"
#include "lumo/context/SettingsContext.h"
#include "platform/files/AppDirectory.h"
#include "platform/files/UrlLoader.h"

namespace quarrow::inline domain {

void MobileStaticDataLoader::construct() {
    StaticDataLoader::construct();
    _file = make<UrlLoader>();
    _file->on(LoadEvent::COMPLETE, this, &MobileStaticDataLoader::onRead);
    _file->on(LoadEvent::IO_ERROR, this, &MobileStaticDataLoader::onFailed);
    _file->on(LoadEvent::SECURITY_ERROR, this, &MobileStaticDataLoader::onFailed);
}

void MobileStaticDataLoader::launch() {
    LocalSettings& settings = *settingsContext().localSettings;
    const std::string language = settings.locale();
    // On a first run this turns the device's language into the player's choice.
    settings.setLocale(language);
    // The locale is the file's base name: "en" reads classicSyncData/en.json.
    _file->load({AppDirectory::url("classicSyncData/" + language + ".json")});
}

void MobileStaticDataLoader::dispose() {
    _file->dispose();
    StaticDataLoader::dispose();
}

void MobileStaticDataLoader::onRead() {
    completeWithJson(_file->text());
}

void MobileStaticDataLoader::onFailed() {
    dispatch(LOADING_FAIL, std::string(_file->url()));
}

}

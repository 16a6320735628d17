/*
 * Looks up the game's beans and screens for the driver and turns positions on them into points of
 * the reference frame, where taps are made. The lookups of progress, lives and the grid in play go
 * through context(), so they throw DriveError when no game is running.
 */
#include "drive/PlayerScene.h"

#include "domain/player/HpModel.h"
#include "drive/Driver.h"
#include "drive/Look.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "lumo/context/SettingsContext.h"
#include "platform/locale/CatalogueReader.h"
#include "platform/locale/LetterCase.h"

namespace quarrow::inline drive::scene {

// The driver looks for words that a screen may not show, which is no fault of the game's catalogues.
std::string shownAs(std::string_view way) {
    // The result is in upper case, so a caption compared with it has to go through toUpperCase()
    // as well.
    return toUpperCase(CatalogueReader::instance().catalogue().translate(way));
}

Ref<Context> context() {
    const auto found = Runtime::find<Context>();
    if (!found) {
        throw DriveError("the game is not running");
    }
    return found;
}

Ref<ProgressController> progress() {
    return context()->bean<ProgressController>("progressController");
}

int livesLeft() {
    return context()->bean<HpModel>("hpModel")->hp();
}

bool isPhone() {
    return settingsContext().isSmartLayout;
}

bool onGrid() {
    const Ref<ScreenController> screens = ScreenController::current();
    // Without a screen controller the answer is false.
    return screens && (screens->isScreenOfTypeName("GridScreen") || screens->isScreenOfTypeName("SmartGridScreen"));
}

bool gridInPlay() {
    return context()->bean<GameController>("gameController")->isPlaying();
}

Point referenceCenter(DisplayObject& object) {
    return referenceBounds(object).center();
}

Point pinCenter(MapScreen& map, int level) {
    // The level counts from 0, so level 0 is the first pin; at() throws for one past the last,
    // which moveOnMap() rules out beforehand.
    const Point local = map.pins().at(static_cast<std::size_t>(level))->stepPosition();
    return toReference(*map.mapContainer()).apply(map.mapContainer()->localToGlobal(local));
}

std::string describe(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return "[" + joined + "]";
}

}

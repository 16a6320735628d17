/*
 * Announces a map for one quest or for both and, when the player may enter, leads to the map
 * selector. The constructor makes the choices: the maps given decide picture, title and text, and
 * `ready` decides between a lone ok button and one play button per map. A play button ends in
 * play(), which uses what wire() injects, so wiring has to come before the first press.
 */
#include "features/progression/ClassicMapAvailableMessageBox.h"

#include "domain/gamedata/BoMap.h"
#include "domain/player/GameModel.h"
#include "domain/session/SessionModel.h"
#include "features/play/GameController.h"
#include "features/progression/QuestStyle.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "platform/inject/Wiring.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

constexpr double FRAME_TRIM = 20;

// The texts are only marked for translation here; the constructor has the chosen one translated
// and filled in.
const char* announcement(bool ready, bool both) {
    if (ready) {
        return both ? N_("Velanne's adventures continue in \"%1\" and its Legendary version.\nAre you ready to meet "
                         "new challenges?")
                    : N_("Velanne's adventures continue in %1.\nAre you ready to meet new challenges?");
    }
    return both ? N_("Velanne's adventures continue in %1 and its Legendary version,\nfinish current episode to access "
                     "it!")
                : N_("Velanne's adventures continue in %1,\nfinish current episode to access it!");
}

std::string picturePath(const Ref<BoMap>& mainMap, const Ref<BoMap>& hardMap) {
    // Maps 12 and 112 give "map_available/main_12_hard_112", the first alone
    // "map_available/main_12". The underscore appears only between two parts.
    return fmt::format("map_available/{}{}{}", mainMap ? fmt::format("main_{}", mainMap->id()) : "",
                       mainMap && hardMap ? "_" : "", hardMap ? fmt::format("hard_{}", hardMap->id()) : "");
}

}

ClassicMapAvailableMessageBox::ClassicMapAvailableMessageBox(bool ready, const Ref<BoMap>& mainMap,
                                                             const Ref<BoMap>& hardMap) {
    const bool both = mainMap && hardMap;
    // At least one map must be set, since the label is read from it. With both, the text names the
    // main map's label only.
    const auto formater = make<PictoLoaderFormater>(
        Picto{picturePath(mainMap, hardMap), QuestStyle::PICTURE_WIDTH, QuestStyle::PICTURE_HEIGHT},
        PopupContent{.title = both ? _("New episodes available!") : _("New episode available!"),
                     .description = Z_(announcement(ready, both), (mainMap ? mainMap : hardMap)->label())});
    formater->onPictoLoadedCallback = {this, &ClassicMapAvailableMessageBox::onPictureLoaded};
    _formater = formater;
    _priority = MessageBoxSequencer::MP_NEW_MAP_AVAILABLE;

    if (!ready) {
        addButton(okButtonLabel(), {}, ButtonParams{.size = Mb::S_SMALLEST});
        return;
    }
    if (mainMap) {
        // The lambda holds its own reference to the map, because the constructor's argument is
        // gone by the time of the press.
        addButton(_("Play in Main"), {this, [this, mainMap] { play(mainMap, false); }},
                  ButtonParams{.type = Mb::T_GREEN});
    }
    if (hardMap) {
        addButton(_("Play in Legendary"), {this, [this, hardMap] { play(hardMap, true); }},
                  ButtonParams{.type = Mb::T_PURPLE});
    }
}

void ClassicMapAvailableMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.inject(_gameController, "gameController");
    wiring.inject(_sessionModel, "sessionModel");
}

// Does nothing until the box is built. Content 400 high under a top margin of 50 gives a frame of
// 400 + 50 - 20 = 430.
void ClassicMapAvailableMessageBox::onPictureLoaded() {
    if (_mbBuildComplete && !isFlatPanel()) {
        resizeFrameTo(_mbContent->width() + leftMargin() + rightMargin(),
                      _mbContent->height() + topMargin() - FRAME_TRIM);
    }
}

// Saga and map are stored in the session before the controller is called, so the selector opens on
// a session that already holds the new choice.
void ClassicMapAvailableMessageBox::play(const Ref<BoMap>& map, bool isHardSaga) {
    hide();
    _sessionModel->gameModel()->setSagaId(map->sagaId());
    _sessionModel->setCurrentMap(map);
    _gameController->goToMapSelector(isHardSaga, map->seasonId());
}

}

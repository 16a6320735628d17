/*
 * Offers a notification for when the lives are full, and on acceptance sends the request along
 * with a save of all caches. The acceptance flag lives in the Runtime, outside the popup, so it
 * outlasts this one.
 */
#include "features/rating/ClassicLivesNotificationMessageBox.h"

#include "domain/persistence/CacheSerizalizer.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Wiring.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline features {
namespace {

constexpr int PICTURE_WIDTH = 444;
constexpr int PICTURE_HEIGHT = 250;

// A type of its own, so that the flag is looked up by its own name and not as a plain bool.
struct Accepted {
    bool value = false;
};

}

LivesNotificationFormater::LivesNotificationFormater()
    : PictoLoaderFormater(Picto{"generic_mb/mb_61_full_life_notification", PICTURE_WIDTH, PICTURE_HEIGHT},
                          PopupContent{.title = _("Lives refill notification"),
                                       .description = _("Want to know when your Lives are fully refilled? Book a "
                                                        "Facebook notification right now!")}) {}

// Returns a reference, so callers can set the flag as well as read it.
bool& ClassicLivesNotificationMessageBox::alreadyAccepted() {
    return Runtime::get<Accepted>().value;
}

ClassicLivesNotificationMessageBox::ClassicLivesNotificationMessageBox()
    : ClassicInfoMessageBox(make<LivesNotificationFormater>()) {
    addButton(_("Notify me"), {this, &ClassicLivesNotificationMessageBox::notifyMe}, ButtonParams{.type = Mb::T_GREEN});
}

void ClassicLivesNotificationMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    // notifyMe() uses the model unchecked, so wiring must happen before the button can be pressed.
    wiring.inject(_gameModel, "gameModel");
}

void ClassicLivesNotificationMessageBox::notifyMe() {
    // Set before the save, so it does not depend on how the save turns out.
    alreadyAccepted() = true;
    // The double braces make a JSON object with one key, "notify_in". The record below is a shared
    // copy, so it can outlive this function.
    const Json extra{{"notify_in", _gameModel->hpCache()->nextFullHp()}};
    _gameModel->globalSerializer()->saveAllCaches(
        SyncParams{.state = {"book_hp_notif"}, .record = std::make_shared<const Json>(extra)});
}

}

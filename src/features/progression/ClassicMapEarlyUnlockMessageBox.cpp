#include "features/progression/ClassicMapEarlyUnlockMessageBox.h"

#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/BoMap.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "domain/session/SessionModelDefs.h"
#include "features/progression/QuestStyle.h"
#include "lumo/i18n/Translate.h"
#include "lumo/time/Time.h"
#include "platform/core/Numbers.h"
#include "platform/locale/Calendar.h"

#include <cmath>

namespace quarrow::inline features {
namespace {

constexpr int PICTURE_WIDTH = 545;
constexpr double SECONDS_PER_DAY = 86'400;
constexpr double MS_PER_SECOND = 1000;

Ref<BaseContentFormater> comingSoon(const BoMap& map) {
    const CalendarDate opening = CalendarDate::at(map.startDateTs() * MS_PER_SECOND, TimeZone::Utc);
    const int daysLeft = toInt32(std::ceil((map.startDateTs() - Time::universal()) / SECONDS_PER_DAY));
    const std::string month = Time::monthLabels.at(static_cast<std::size_t>(opening.month - 1));
    // One day and several have texts of their own, so that each language counts them in its own words.
    const char* text = daysLeft == 1 ? N_("\"%1\" will open on %2 %3, %4.\nOnly %5 day left to wait...")
                                     : N_("\"%1\" will open on %2 %3, %4.\nOnly %5 days left to wait...");
    return make<PictoLoaderFormater>(
        QuestStyle::picto("mb_45_unlock", PICTURE_WIDTH),
        PopupContent{.title = _("New episode coming soon!"),
                     .description = Z_(text, map.label(), month, opening.day, opening.year, daysLeft)});
}

}

ClassicBaseCardUnlockConditionMessageBox::ClassicBaseCardUnlockConditionMessageBox(
    const Ref<BoMap>& map, int virtualGoodType, const Ref<BaseContentFormater>& formater)
    : GemPurchaseMessageBox(formater, virtualGoodType, map->id(), std::to_string(map->id())), _map(map) {}

ClassicMapEarlyUnlockMessageBox::ClassicMapEarlyUnlockMessageBox(const Ref<BoMap>& map, bool ready)
    : ClassicBaseCardUnlockConditionMessageBox(map, VirtualGoodTypes::MAP_EARLY_UNLOCK, comingSoon(*map)),
      _ready(ready) {
    _showsCredits = ready;
    addButton(ready ? _("Wait") : _("Ok"));
}

void ClassicMapEarlyUnlockMessageBox::onPostBuildButtons() {
    if (_ready) {
        addBuyButton(_("Early access"), Mb::S_XLARGEST, {this, &ClassicMapEarlyUnlockMessageBox::buy});
    }
}

void ClassicMapEarlyUnlockMessageBox::buy() {
    requestPurchase(SessionModel::selectedMapStruct(_map), {this, &ClassicMapEarlyUnlockMessageBox::onBought});
}

void ClassicMapEarlyUnlockMessageBox::onBought() {
    // Having a record is what keeps a map open before its date.
    const Ref<ProgressController> progress = _sessionModel->progressController();
    progress->mapCreateProgress(_map->id());
    progress->syncProgress({SessionModelDefs::STATE_MAP_UNLOCKED});
    _dispatcher->bubble(GameEvent::MAP_CARD_UNLOCK_BOUGHT_EVENT, _map);
    hide();
}

}

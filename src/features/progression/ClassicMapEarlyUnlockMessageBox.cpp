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

/// One day and several have texts of their own, so that each language counts them in its own words, and so has the
/// first of a month, which some languages write as an ordinal ("le 1er mars", "il 1º marzo").
constexpr std::array<std::array<const char*, 2>, 2> OPENING_TEXTS{{
    {N_("\"%1\" will open on %2 %3, %4.\nOnly %5\u00A0day left to wait..."),
     N_("\"%1\" will open on %2 %3, %4.\nOnly %5\u00A0days left to wait...")},
    // Translators: the first day of the month, which some languages write as an ordinal.
    {N_("\"%1\" will open on %2 1, %4.\nOnly %5\u00A0day left to wait..."),
     N_("\"%1\" will open on %2 1, %4.\nOnly %5\u00A0days left to wait...")},
}};

Ref<BaseContentFormater> comingSoon(const BoMap& map) {
    return make<PictoLoaderFormater>(
        QuestStyle::picto("mb_45_unlock", PICTURE_WIDTH),
        PopupContent{.title = _("New episode coming soon!"),
                     .description = ClassicMapEarlyUnlockMessageBox::openingText(map.label(), map.startDateTs())});
}

}

ClassicBaseCardUnlockConditionMessageBox::ClassicBaseCardUnlockConditionMessageBox(
    const Ref<BoMap>& map, int virtualGoodType, const Ref<BaseContentFormater>& formater)
    : GemPurchaseMessageBox(formater, virtualGoodType, map->id(), std::to_string(map->id())), _map(map) {}

std::string ClassicMapEarlyUnlockMessageBox::openingText(std::string_view label, double opensAt) {
    const CalendarDate opening = CalendarDate::at(opensAt * MS_PER_SECOND, TimeZone::Utc);
    const int daysLeft = toInt32(std::ceil((opensAt - Time::universal()) / SECONDS_PER_DAY));
    const std::string month = _(Time::monthLabels.at(static_cast<std::size_t>(opening.month - 1)));
    const char* text = OPENING_TEXTS.at(opening.day == 1 ? 1 : 0).at(daysLeft == 1 ? 0 : 1);
    return Z_(text, std::string(label), month, opening.day, opening.year, daysLeft);
}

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

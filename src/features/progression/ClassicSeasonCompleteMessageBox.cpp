/*
 * Congratulates the player on a finished season and bubbles an event about it as the popup hides.
 * The formatter reduces a map to two facts, legendary or not and the season's number, from which
 * picture, texts and event data are all derived. The popup adds a subtitle of its own: the skin
 * declares the field, and onPreBuildButtons() fills it and puts it into the layout.
 */
#include "features/progression/ClassicSeasonCompleteMessageBox.h"

#include "domain/gamedata/BoMap.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/progress/SeasonState.h"
#include "features/progression/QuestStyle.h"
#include "lumo/context/events/SocialEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/formaters/MobileContentFormater.h"

#include <fmt/format.h>

namespace quarrow::inline features {

// The number shown is the season's order, not its id, so both saga and season are looked up first.
SeasonCompleteFormater::SeasonCompleteFormater(const Ref<BoMap>& map)
    : SeasonCompleteFormater(SeasonState::sagaIdToSaga(map->sagaId())->isHardcore(),
                             SeasonState::seasonIdToSeason(map->seasonId())->order()) {}

// Season 3 of the legendary quest gives "season_complete/season_3_hard". Only the picture goes to
// the base; the texts come from the overrides below, which read fields that are not yet set while
// the base is constructed.
SeasonCompleteFormater::SeasonCompleteFormater(bool isLegendary, int seasonNumber)
    : PictoLoaderFormater({fmt::format("season_complete/season_{}_{}", seasonNumber, isLegendary ? "hard" : "main"),
                           QuestStyle::PICTURE_WIDTH, QuestStyle::PICTURE_HEIGHT}),
      _isLegendary(isLegendary),
      _seasonNumber(seasonNumber) {}

std::string SeasonCompleteFormater::title() const {
    return Z_(_isLegendary ? N_("Legendary Quest season\u00A0%1 completed!")
                           : N_("Main Quest season\u00A0%1 completed!"),
              _seasonNumber);
}

// The count of 12 is fixed in the text and is not taken from the season's data.
std::string SeasonCompleteFormater::description() const {
    return Z_(_isLegendary ? N_("Great job! You completed the 12\u00A0episodes of Season\u00A0%1 Legendary Quest!")
                           : N_("Great job! You completed the 12\u00A0episodes of Season\u00A0%1 Main Quest!"),
              _seasonNumber);
}

std::string SeasonCompleteFormater::subtitle() const {
    return _isLegendary ? _("Legendary Quest") : _("Main Quest");
}

ClassicSeasonCompleteMessageBox::ClassicSeasonCompleteMessageBox(const Ref<SeasonCompleteFormater>& formater)
    : ClassicInfoMessageBox(formater), _season(formater) {
    _priority = MessageBoxSequencer::MP_SEASON_COMPLETE;
    // A picture that arrives before the box is built needs no resize here, so the callback then
    // does nothing.
    formater->onPictoLoadedCallback = {this, [this] {
                                           if (_mbBuildComplete) {
                                               resizeFrameToContent();
                                           }
                                       }};
    addButton(_("Continue"), {}, ButtonParams{.type = Mb::T_GREEN});
}

void ClassicSeasonCompleteMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
}

// The name must match the skin's field, as onPreBuildButtons() uses `_subtitle` without a check.
void ClassicSeasonCompleteMessageBox::declareSkinFields(SkinFields& fields) {
    ClassicInfoMessageBox::declareSkinFields(fields);
    fields.add("_subtitle", _subtitle);
}

void ClassicSeasonCompleteMessageBox::onPreBuildButtons() {
    _subtitle->setText(_season->subtitle());
    MobileContentFormater::formatDescription(_subtitle);
    // Goes in second place: [a, b] becomes [a, subtitle, b]. The list must already hold an
    // element, or the position would lie past its end.
    _topToBottomElements.insert(_topToBottomElements.begin() + 1, _subtitle);
}

// The event is tied to hiding, not to the button, and goes out before the base does its own work.
// A popup that was never wired has no dispatcher and hides silently.
void ClassicSeasonCompleteMessageBox::onHiding() {
    if (_dispatcher) {
        _dispatcher->bubble(GameEvent::OG_SEASON_COMPLETED_EVENT,
                            {.sagaType = _season->isLegendary() ? "hard" : "main", .season = _season->seasonNumber()});
    }
    ClassicInfoMessageBox::onHiding();
}

}

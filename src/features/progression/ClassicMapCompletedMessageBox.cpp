/*
 * Congratulates the player on a finished map or bonus page and bubbles a story event when the
 * formatter's close callback runs. The formatter supplies both the content and the data of that
 * event, so it is kept a second time under its own type. wire() must have run before the callback,
 * which needs the dispatcher.
 */
#include "features/progression/ClassicMapCompletedMessageBox.h"

#include "domain/gamedata/BoMap.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "lumo/context/events/SocialEvents.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline features {

ClassicMapCompletedMessageBox::ClassicMapCompletedMessageBox(const Ref<MapCompletedContentFormater>& formater)
    : ClassicInfoMessageBox(formater), _story(formater) {
    // The formatter's type alone tells a full completion from a plain one, and so picks the
    // priority.
    const bool allStars = formater.is<FullMapCompletedContentFormater>() || formater.is<FullPageCompletedFormater>();
    _priority = allStars ? MessageBoxSequencer::MP_FULLMAP_COMPLETE : MessageBoxSequencer::MP_MAP_COMPLETE;
    formater->closeButtonCallback = {this, &ClassicMapCompletedMessageBox::notifyAndHide};
    addButton(continueButtonLabel(), {}, ButtonParams{.type = Mb::T_GREEN});
}

void ClassicMapCompletedMessageBox::wire(Wiring& wiring) {
    ClassicInfoMessageBox::wire(wiring);
    wiring.injectDispatcher(_dispatcher);
}

void ClassicMapCompletedMessageBox::notifyAndHide() {
    const std::string_view name = _story->dispatchEventName();
    // A page with an event name takes precedence over the map. The box hides even if neither
    // branch sends anything.
    if (_story->pageModel() && !name.empty()) {
        _dispatcher->bubble(EventType<BonusPageStory>{name}, {.mapId = _story->pageModel()->pageUniqueId()});
    } else if (_story->boMap()) {
        _dispatcher->bubble(EventType<MapStory>{name}, {.map = _story->boMap()});
    }
    hide();
}

}

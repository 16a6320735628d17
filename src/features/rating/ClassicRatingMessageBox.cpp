/*
 * Asks for a rating with three buttons whose handlers belong to the formater, and logs the
 * formater's action when the popup is first hidden.
 */
#include "features/rating/ClassicRatingMessageBox.h"

#include "domain/analytics/LogEvent.h"

namespace quarrow::inline features {

ClassicRatingMessageBox::ClassicRatingMessageBox(const Ref<RatingPopupFormater>& formater,
                                                 const Ref<EventDispatcher>& dispatcher)
    : ClassicInfoMessageBox(formater), _rating(formater), _dispatcher(dispatcher) {
    descriptionToPictureRatio = 1;
    const ButtonParams large{.size = Mb::S_LARGE, .type = Mb::T_RED};
    addButton(formater->noCaption(), {formater, &RatingPopupFormater::refuse}, large);
    addButton(formater->laterCaption(), {formater, &RatingPopupFormater::later},
              ButtonParams{.size = Mb::S_LARGE, .type = Mb::T_ORANGE});
    addButton(formater->yesCaption(), {formater, &RatingPopupFormater::accept},
              ButtonParams{.size = Mb::S_LARGE, .type = Mb::T_GREEN});
}

bool ClassicRatingMessageBox::hide() {
    // The flag turns true on the first call, so hiding again logs nothing. The action is sent as
    // its enum number, so reordering that enum would change what the log says.
    if (!std::exchange(_reported, true)) {
        _dispatcher->bubble(LogEvent::LOG_RATE_APP, static_cast<int>(_rating->action));
    }
    return ClassicInfoMessageBox::hide();
}

}

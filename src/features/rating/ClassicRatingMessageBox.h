#pragma once

#include "features/rating/RatingFormaters.h"
#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline features {

/// Asks for a store rating: "No thanks", "Later" or "Rate now!". It reports the answer when it hides.
class ClassicRatingMessageBox final : public ClassicInfoMessageBox {
public:
    ClassicRatingMessageBox(const Ref<RatingPopupFormater>& formater, const Ref<EventDispatcher>& dispatcher);

    bool hide() override;

private:
    Ref<RatingPopupFormater> _rating;
    Ref<EventDispatcher> _dispatcher;
    bool _reported = false;
};

}

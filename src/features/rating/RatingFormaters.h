#pragma once

#include "features/rating/RatingClock.h"
#include "platform/events/EventDispatcher.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline features {

/// The question whether the player would recommend the game. "Yes" leads to the store, "No" to the feedback.
class RecommendPopupFormater final : public PictoLoaderFormater {
public:
    RecommendPopupFormater(const Ref<EventDispatcher>& dispatcher, const Ref<RatingClock>& clock);

    std::string yesCaption() const;
    std::string noCaption() const;
    void accept();
    void refuse();

private:
    Ref<EventDispatcher> _dispatcher;
    Ref<RatingClock> _clock;
};

/// The request for a store rating, and when to ask again.
class RatingPopupFormater final : public PictoLoaderFormater {
public:
    enum Action { RATE = 0, LATER = 1, NO_THANKS = 2, CLOSE = 3 };

    explicit RatingPopupFormater(const Ref<RatingClock>& clock);

    std::string yesCaption() const;
    std::string noCaption() const;
    std::string laterCaption() const;
    void accept();
    void refuse();
    void later();

    Action action = CLOSE;

private:
    Ref<RatingClock> _clock;
};

/// The five reasons that the player may give for disliking the game.
class FeedbackContentFormater final : public BaseContentFormater {
public:
    explicit FeedbackContentFormater(const Ref<RatingClock>& clock);

    std::string easyCaption() const;
    std::string hardCaption() const;
    std::string bugCaption() const;
    std::string styleCaption() const;
    std::string otherCaption() const;
    std::string sendCaption() const;

    // Nothing is sent anywhere: the popup reports its marks when it hides.
    void easy() {}
    void hard() {}
    void bug() {}
    void style() {}
    void other() {}
    void send() {}

    Ref<RatingClock> clock;
};

}

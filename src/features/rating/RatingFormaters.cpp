/*
 * Holds the texts and the button actions of the recommend, rating and feedback popups. A "Yes" to
 * the first leads to the rating popup or straight to the review page, and a "No" leads to the
 * feedback popup. The popups hand on one RatingClock, and the answers to the rating request set
 * when a prompt may return.
 */
#include "features/rating/RatingFormaters.h"

#include "domain/analytics/LogEvent.h"
#include "features/rating/ClassicFeedbackMessageBox.h"
#include "features/rating/ClassicRatingMessageBox.h"
#include "features/rating/RatingManager.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/i18n/Translate.h"
#include "lumo/utils/System.h"

namespace quarrow::inline features {
namespace {

const Picto PICTURE{"generic_mb/mb_rating_v1", 510, 205};

// The manager does not exist before RatingManager::create(), and then no page opens.
void openReviewPage() {
    if (RatingManager* manager = RatingManager::instance()) {
        manager->gotoApplicationPage();
    }
}

}

RecommendPopupFormater::RecommendPopupFormater(const Ref<EventDispatcher>& dispatcher, const Ref<RatingClock>& clock)
    : PictoLoaderFormater(PICTURE, PopupContent{.title = _("Would you recommend\nQuarrow to a friend?")}),
      _dispatcher(dispatcher),
      _clock(clock) {}

std::string RecommendPopupFormater::yesCaption() const {
    return _("Yes :-)");
}

std::string RecommendPopupFormater::noCaption() const {
    return _("No :-(");
}

void RecommendPopupFormater::accept() {
    _dispatcher->bubble(LogEvent::LOG_RECOMMEND_APP, true);
    // The test chooses between a second popup, whose buttons set the clock, and the review page at
    // once. The second path has no later answer to wait for, so it ends the prompts here.
    if (TamselABTests::getAB(TamselABTests::ASK_RATING)->boolValue()) {
        make<ClassicRatingMessageBox>(make<RatingPopupFormater>(_clock), _dispatcher)->display();
    } else {
        openReviewPage();
        _clock->ratingNoMore();
    }
}

// The clock is not changed here, only passed on to the feedback popup's formater.
void RecommendPopupFormater::refuse() {
    _dispatcher->bubble(LogEvent::LOG_RECOMMEND_APP, false);
    make<ClassicFeedbackMessageBox>(make<FeedbackContentFormater>(_clock), _dispatcher)->display();
}

// Systems other than iOS get the Google Play text. The no-break space keeps "5" and "stars" on one
// line.
RatingPopupFormater::RatingPopupFormater(const Ref<RatingClock>& clock)
    : PictoLoaderFormater(
          PICTURE,
          PopupContent{.title = _("Please Rate us!"),
                       .description = System::isIOS() ? _("You like Quarrow? Support your favorite game on App Store "
                                                          "with 5\u00A0stars! It takes less than a minute!")
                                                      : _("You like Quarrow? Support your favorite game on Google "
                                                          "Play with 5\u00A0stars! It takes less than a minute!")}),
      _clock(clock) {}

std::string RatingPopupFormater::yesCaption() const {
    return _("Rate now!");
}

std::string RatingPopupFormater::noCaption() const {
    return _("No thanks");
}

std::string RatingPopupFormater::laterCaption() const {
    return _("Later");
}

// Each of the three answers sets action. It stays CLOSE when none of them runs, which tells a
// dismissed popup from an answered one.
void RatingPopupFormater::accept() {
    action = RATE;
    openReviewPage();
    _clock->ratingNoMore();
}

// The clock is IDLE for 60 hours, RESTRICT for the next 24, and EXTENDED from hour 84.
void RatingPopupFormater::refuse() {
    action = NO_THANKS;
    _clock->reset(RatingClock::NO_THANKS_HOURS);
}

// A shorter wait than a refusal: IDLE for 24 hours, then RESTRICT, and EXTENDED from hour 48.
void RatingPopupFormater::later() {
    action = LATER;
    _clock->reset(RatingClock::HOURS_INTERVAL);
}

FeedbackContentFormater::FeedbackContentFormater(const Ref<RatingClock>& clock)
    : BaseContentFormater(PopupContent{.title = _("Please tell us what you dislike about Quarrow:")}), clock(clock) {}

std::string FeedbackContentFormater::easyCaption() const {
    return _("Too easy");
}

std::string FeedbackContentFormater::hardCaption() const {
    return _("Too hard");
}

std::string FeedbackContentFormater::bugCaption() const {
    return _("Bugs");
}

std::string FeedbackContentFormater::styleCaption() const {
    return _("Not my style");
}

std::string FeedbackContentFormater::otherCaption() const {
    return _("Others");
}

std::string FeedbackContentFormater::sendCaption() const {
    return _("Send feedback");
}

}

/*
 * Plays the part of an ad network with cards, a timer and posted events. A show request reserves
 * the single ad slot at once and opens the card in a later task; the countdown or the player's
 * press then ends in close(), which frees the slot and sends the last events. Whether there is an
 * ad to be had is decided in supplied(), from initialisation, policy and, if tracked, the
 * connection. The two kinds of ad share this path and differ in their Format.
 */
#include "platform/device/PlaceholderAds.h"

#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/device/AdCard.h"
#include "platform/device/Reachability.h"
#include "platform/display/ClassicStage.h"

namespace quarrow::inline platform {

/// What one kind of ad sends at each turn of its life.
struct PlaceholderAds::Format {
    const char* title;
    EventType<std::string> failed;
    std::vector<EventType<std::string>> opened;
    // Sent when the ad ran its full time; empty for an interstitial, which has nothing to reward.
    std::vector<EventType<std::string>> watched;
    EventType<std::string> closed;
};

namespace {

using namespace AdEvent;

constexpr double SECOND_MS = 1000;
constexpr const char* NO_AD = R"({"error_code":1,"error_description":"no ad to show"})";

const PlaceholderAds::Format INTERSTITIAL{.title = "Placeholder ad",
                                          .failed = INTERSTITIAL_SHOW_FAILED,
                                          .opened = {INTERSTITIAL_OPENED, INTERSTITIAL_SHOW_SUCCEEDED},
                                          .closed = INTERSTITIAL_CLOSED};
const PlaceholderAds::Format REWARDED_VIDEO{.title = "Placeholder video",
                                            .failed = REWARDED_VIDEO_SHOW_FAILED,
                                            .opened = {REWARDED_VIDEO_OPENED, REWARDED_VIDEO_STARTED},
                                            .watched = {REWARDED_VIDEO_ENDED, REWARDED_VIDEO_REWARDED},
                                            .closed = REWARDED_VIDEO_CLOSED};

}

AdNetwork& AdNetwork::instance() {
    if (!Runtime::find<AdNetwork>()) {
        Runtime::install<AdNetwork>(&PlaceholderAds::instance());
    }
    return *Runtime::find<AdNetwork>();
}

PlaceholderAds& PlaceholderAds::instance() {
    return Runtime::get<PlaceholderAds>();
}

void PlaceholderAds::setPolicy(Policy policy) {
    const bool wasSupplied = supplied();
    _policy = policy;
    // A change from Ready to CloseEarly leaves the supply as it was and sends nothing.
    if (supplied() != wasSupplied) {
        announceAvailability();
    }
}

void PlaceholderAds::init(const std::string& /*applicationKey*/) {
    _initialised = true;
    announceAvailability();
}

void PlaceholderAds::loadInterstitial() {
    const auto answer = [this] {
        // Judged when the answer is due, ANSWER_MS after the request, so a policy set in between
        // counts.
        _interstitialLoaded = supplied();
        dispatch(_interstitialLoaded ? INTERSTITIAL_READY : INTERSTITIAL_LOAD_FAILED, "");
    };
    MainLoop::instance().after(ANSWER_MS, {this, answer});
}

void PlaceholderAds::showInterstitial(const std::string& placement) {
    // The exchange comes first, so each attempt uses up the loaded ad, even one that fails because
    // another card is up.
    show(INTERSTITIAL, placement, std::exchange(_interstitialLoaded, false) && supplied());
}

void PlaceholderAds::showRewardedVideo(const std::string& placement) {
    show(REWARDED_VIDEO, placement, supplied());
}

bool PlaceholderAds::supplied() const {
    return _initialised && _policy != Policy::Fail && (!_tracksNetwork || Reachability::instance().isConnected());
}

void PlaceholderAds::announceAvailability() {
    // The lambda asks supplied() when it runs, so the event carries the state of that moment.
    const auto announce = [this] { dispatch(REWARDED_VIDEO_AVAILABILITY_CHANGED, supplied() ? "true" : "false"); };
    MainLoop::instance().post({this, announce});
}

void PlaceholderAds::show(const Format& format, const std::string& placement, bool available) {
    if (available && !showing()) {
        // Set before the card exists, so a second request in the same turn sees showing() and
        // fails. The pointer, like the reference captured below, needs a Format that outlives the
        // task; both are constants of this file.
        _format = &format;
        MainLoop::instance().post({this, [this, placement] { open(placement); }});
    } else {
        MainLoop::instance().post({this, [this, &format] { dispatch(format.failed, NO_AD); }});
    }
}

void PlaceholderAds::open(const std::string& placement) {
    _secondsLeft = AD_SECONDS;
    _card = ClassicStage::instance().addChild(make<AdCard>(_format->title, placement));
    _card->showSecondsLeft(_secondsLeft);
    _card->on(AdCard::CLOSE_PRESSED, this, &PlaceholderAds::close);
    _countdown = MainLoop::instance().every(SECOND_MS, {this, &PlaceholderAds::countDown});
    // Sent last, when the card and its timer are in place for listeners to find.
    send(_format->opened);
}

void PlaceholderAds::countDown() {
    // Pausing holds the count where it is; the close button still works.
    if (_paused) {
        return;
    }
    _card->showSecondsLeft(--_secondsLeft);
    // From AD_SECONDS = 3 the ticks show 2, 1 and 0, and the third closes the card. CloseEarly
    // closes at the first tick with 2 left, so no reward follows.
    if (_secondsLeft == 0 || _policy == Policy::CloseEarly) {
        close();
    }
}

void PlaceholderAds::close() {
    // Empties the slot before any event goes out, so a listener may ask for the next ad at once.
    // The local reference keeps the format at hand for the events below.
    const Format& format = *std::exchange(_format, nullptr);
    disposeAndReset(_countdown);
    std::exchange(_card, nullptr)->removeAndDispose();
    // The reward comes as the card goes, so that the game never runs on behind it.
    if (_secondsLeft == 0) {
        send(format.watched);
    }
    send({format.closed});
}

void PlaceholderAds::send(const std::vector<EventType<std::string>>& events) {
    for (const auto& event : events) {
        dispatch(event, "");
    }
}

}

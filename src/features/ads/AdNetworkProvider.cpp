/*
 * Drives one ad at a time through the network's asynchronous events. Asking about a zone starts a
 * load; showAd shows the ad, or leaves _autoLaunch set until the ready event calls it again. A
 * show result, a close or a request for another zone returns the state to rest through clear.
 * _curZone names the zone the flags belong to, and _preloading stays set after a successful load,
 * until clear resets it.
 */
#include "features/ads/AdNetworkProvider.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/device/AdNetwork.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline features {
namespace {

// Must equal AdMediator::FREE_CONTINUE, and is the index of the rewarded placement.
constexpr int FREE_CONTINUE = 2;

using namespace AdEvent;

AdNetwork& network() {
    return AdNetwork::instance();
}

std::string describeError(const std::string& text) {
    // Text that is not a JSON object is returned as it came, since this parse does not throw. An
    // error_code of 7 with the description "No fill" becomes "7 - No fill".
    const Json error = Json::parse(text, nullptr, false);
    if (!error.is_object()) {
        return text;
    }
    return error.value("error_code", Json()).dump() + " - " + error.value("error_description", std::string());
}

}

AdNetworkProvider::AdNetworkProvider(std::string applicationKey, Placements zones)
    : _applicationKey(std::move(applicationKey)), _zones(std::move(zones)) {}

void AdNetworkProvider::construct() {
    IAdsProvider::construct();
    AdNetwork& ads = network();
    ads.init(_applicationKey);
    ads.trackNetworkState(true);
    ads.on(INTERSTITIAL_READY, this, &AdNetworkProvider::onInterstitialReady);
    ads.on(INTERSTITIAL_LOAD_FAILED, this, &AdNetworkProvider::onInterstitialLoadFailed);
    ads.on(INTERSTITIAL_SHOW_SUCCEEDED, this, &AdNetworkProvider::onWatched);
    ads.on(INTERSTITIAL_CLOSED, this, &AdNetworkProvider::clear);
    ads.on(INTERSTITIAL_SHOW_FAILED, this, &AdNetworkProvider::onShowFailed);
    ads.on(REWARDED_VIDEO_REWARDED, this, &AdNetworkProvider::onWatched);
    ads.on(REWARDED_VIDEO_SHOW_FAILED, this, &AdNetworkProvider::onShowFailed);
    // A video closed before its reward must leave no callback that a later interstitial could call.
    ads.on(REWARDED_VIDEO_CLOSED, this, [this] {
        Log::debug("AdNetworkProvider: rewarded video closed");
        // A reward has already been through clear, which leaves -1 here, so a close that follows
        // it does nothing.
        if (_curZone == FREE_CONTINUE) {
            clear();
        }
    });
    for (const auto& event : {INTERSTITIAL_OPENED, INTERSTITIAL_CLICKED, REWARDED_VIDEO_OPENED, REWARDED_VIDEO_STARTED,
                              REWARDED_VIDEO_ENDED, REWARDED_VIDEO_CLICKED, REWARDED_VIDEO_AVAILABILITY_CHANGED}) {
        ads.on(event, this, [name = std::string(event.name())](const std::string& text) {
            Log::debug(fmt::format("AdNetworkProvider: {} {}", name, text));
        });
    }
}

void AdNetworkProvider::dispose() {
    network().offAll(this);
    _finishedCallback = {};
    IAdsProvider::dispose();
}

const std::string& AdNetworkProvider::placement(int zone) const {
    // at() throws for a zone outside 0 to 2, even where the name is wanted only for a log line.
    return _zones.at(static_cast<std::size_t>(zone));
}

bool AdNetworkProvider::isAdAvailable(int zone) {
    Log::debug("AdNetworkProvider::isAdAvailable: " + placement(zone));
    if (!_curAvailability) {
        preload(zone);
    }
    // An interstitial counts as available before it has loaded, because showAd can wait for it.
    return zone == FREE_CONTINUE ? network().isRewardedVideoAvailable() : true;
}

void AdNetworkProvider::preload(int zone) {
    if (_preloading) {
        return;
    }
    _preloading = true;
    _curZone = zone;
    network().loadInterstitial();
}

bool AdNetworkProvider::showAd(int zone, const Callback<>& finishedCallback) {
    Log::debug("AdNetworkProvider::showAd: " + placement(zone));
    if (_curZone != zone) {
        Log::debug("AdNetworkProvider::showAd: Not cleared from last display call. Forcing it now!");
        clear();
    }
    if (finishedCallback) {
        _finishedCallback = finishedCallback;
    }
    if (zone == FREE_CONTINUE) {
        if (!network().isRewardedVideoAvailable()) {
            return false;
        }
        _curZone = zone;
        network().showRewardedVideo(placement(zone));
        return true;
    }
    // Zone 0 from rest: the load starts with _autoLaunch set, then the ready event calls showAd(0)
    // again, which finds _preloading set and the interstitial ready, and shows it. A request
    // during the load only sets _autoLaunch.
    if (!_preloading) {
        _autoLaunch = true;
        preload(zone);
    } else if (network().isInterstitialReady()) {
        _autoLaunch = false;
        network().showInterstitial(placement(zone));
    } else {
        _autoLaunch = true;
    }
    return true;
}

void AdNetworkProvider::onInterstitialReady() {
    Log::debug("AdNetworkProvider: interstitial ready");
    _curAvailability = true;
    if (_autoLaunch) {
        showAd(_curZone, _finishedCallback);
    }
}

void AdNetworkProvider::onInterstitialLoadFailed() {
    Log::debug("AdNetworkProvider: interstitial load failed");
    // The load is over: a later request for the zone asks for a new one. A waiting display is given up, and its
    // callback stays for the next.
    _curAvailability = false;
    _preloading = false;
    _autoLaunch = false;
}

void AdNetworkProvider::onWatched() {
    Log::debug("AdNetworkProvider: ad watched");
    // The callback is copied because clear empties the field, and it runs last so that clear does
    // not wipe a new ad it asks for.
    const Callback<> callback = _finishedCallback;
    clear();
    if (callback) {
        callback();
    }
}

void AdNetworkProvider::onShowFailed(const std::string& error) {
    Log::debug("AdNetworkProvider: show failed " + describeError(error));
    // Unlike a failed load, a failed show drops the callback, so no reward follows.
    clear();
}

void AdNetworkProvider::clear() {
    _finishedCallback = {};
    _curZone = -1;
    _curAvailability = false;
    _autoLaunch = false;
    _preloading = false;
}

void AdNetworkProvider::onBackground() {
    network().pause();
}

void AdNetworkProvider::onForeground() {
    network().resume();
}

}

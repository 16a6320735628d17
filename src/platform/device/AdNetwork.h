#pragma once

#include "platform/events/EventDispatcher.h"

namespace quarrow::inline platform {

/// What the ad network sends, each with a text. That of the two failed shows is {"error_code", "error_description"}.
namespace AdEvent {
inline constexpr EventType<std::string> INTERSTITIAL_READY{"interstitialReady"};
inline constexpr EventType<std::string> INTERSTITIAL_LOAD_FAILED{"interstitialLoadFailed"};
inline constexpr EventType<std::string> INTERSTITIAL_OPENED{"interstitialOpened"};
inline constexpr EventType<std::string> INTERSTITIAL_SHOW_SUCCEEDED{"interstitialShowSucceeded"};
inline constexpr EventType<std::string> INTERSTITIAL_SHOW_FAILED{"interstitialShowFailed"};
inline constexpr EventType<std::string> INTERSTITIAL_CLICKED{"interstitialClicked"};
inline constexpr EventType<std::string> INTERSTITIAL_CLOSED{"interstitialClosed"};
inline constexpr EventType<std::string> REWARDED_VIDEO_OPENED{"rewardedVideoOpened"};
inline constexpr EventType<std::string> REWARDED_VIDEO_STARTED{"rewardedVideoStarted"};
inline constexpr EventType<std::string> REWARDED_VIDEO_ENDED{"rewardedVideoEnded"};
inline constexpr EventType<std::string> REWARDED_VIDEO_REWARDED{"rewardedVideoRewarded"};
inline constexpr EventType<std::string> REWARDED_VIDEO_SHOW_FAILED{"rewardedVideoShowFailed"};
inline constexpr EventType<std::string> REWARDED_VIDEO_CLICKED{"rewardedVideoClicked"};
inline constexpr EventType<std::string> REWARDED_VIDEO_CLOSED{"rewardedVideoClosed"};
inline constexpr EventType<std::string> REWARDED_VIDEO_AVAILABILITY_CHANGED{"rewardedVideoAvailabilityChanged"};
}

/// The device's ad network. Its events come later than the calls that cause them.
class AdNetwork : public EventDispatcher {
public:
    /// The PlaceholderAds, unless another network has been installed in the Runtime.
    static AdNetwork& instance();

    virtual void init(const std::string& applicationKey) = 0;
    /// While tracking, no ad is to be had without a network.
    virtual void trackNetworkState(bool track) = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial(const std::string& placement) = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;

    virtual void pause() = 0;
    virtual void resume() = 0;
};

}

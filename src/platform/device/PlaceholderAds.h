#pragma once

#include "platform/core/Timer.h"
#include "platform/device/AdNetwork.h"

namespace quarrow::inline platform {

class AdCard;

/// The desktop's ad network. It fetches nothing: every ad is an AdCard that the player may close, and that closes by
/// itself when its time is up. A video that has run that long is rewarded.
class PlaceholderAds final : public AdNetwork {
public:
    enum class Policy {
        Ready,
        /// No ad loads or shows.
        Fail,
        /// Every ad closes after its first second.
        CloseEarly
    };

    static constexpr double ANSWER_MS = 100;
    static constexpr int AD_SECONDS = 3;

    static PlaceholderAds& instance();

    void setPolicy(Policy policy);
    /// Whether a card is up, or about to be.
    bool showing() const { return _format != nullptr; }

    void init(const std::string& applicationKey) override;
    void trackNetworkState(bool track) override { _tracksNetwork = track; }
    void loadInterstitial() override;
    bool isInterstitialReady() const override { return _interstitialLoaded; }
    void showInterstitial(const std::string& placement) override;
    bool isRewardedVideoAvailable() const override { return supplied(); }
    void showRewardedVideo(const std::string& placement) override;
    void pause() override { _paused = true; }
    void resume() override { _paused = false; }

    struct Format;

private:
    friend Maker;

    PlaceholderAds() = default;

    bool supplied() const;
    void announceAvailability();
    void show(const Format& format, const std::string& placement, bool available);
    void open(const std::string& placement);
    void countDown();
    void close();
    void send(const std::vector<EventType<std::string>>& events);

    Policy _policy = Policy::Ready;
    bool _initialised = false;
    bool _tracksNetwork = false;
    bool _interstitialLoaded = false;
    bool _paused = false;

    const Format* _format = nullptr;
    Ref<AdCard> _card;
    Ref<Timer> _countdown;
    int _secondsLeft = 0;
};

}

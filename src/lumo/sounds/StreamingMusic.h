#pragma once

#include "lumo/sounds/SimpleSound.h"

#include <limits>

namespace quarrow::inline lumo {

/// A track that is read from a file when it is first played. A file that cannot be read is only a warning.
class StreamingMusic final : public SimpleSound {
public:
    static constexpr int ENDLESS = std::numeric_limits<int>::max();

    explicit StreamingMusic(std::string url, double startTime = 0, double volume = 1, int loops = ENDLESS)
        : SimpleSound(make<Sound>(), startTime, loops, volume), _url(std::move(url)) {}

    /// Always from the track's own start, whatever position is asked for.
    Ref<SoundChannel> play(std::optional<double> position = {}) override;

    const std::string& url() const { return _url; }

private:
    void construct() override;
    void onLoadError(const std::string& text);
    void onSecurityError(const std::string& text);
    void warnOf(std::string_view problem, const std::string& text) const;

    std::string _url;
    bool _requested = false;
};

}

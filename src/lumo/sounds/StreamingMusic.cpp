/*
 * Adds loading on demand to SimpleSound. The first play() requests the file and starts the sound
 * straight away, without waiting for the load. Load errors arrive later as events, are logged with
 * the time and address, and clear the request so that the next play() loads again.
 */
#include "lumo/sounds/StreamingMusic.h"

#include "lumo/errors/Warning.h"
#include "platform/core/Clock.h"

#include <fmt/format.h>

namespace quarrow::inline lumo {

void StreamingMusic::construct() {
    SimpleSound::construct();
    // Passed on, so that listeners can wait on the track itself and need no access to its sound.
    sound()->on(LoadEvent::OPEN, this, [this] { dispatch(LoadEvent::OPEN); });
    sound()->on(LoadEvent::IO_ERROR, this, &StreamingMusic::onLoadError);
    sound()->on(LoadEvent::SECURITY_ERROR, this, &StreamingMusic::onSecurityError);
}

Ref<SoundChannel> StreamingMusic::play(std::optional<double> /*position*/) {
    // Has to come first: disposing releases the sound that is used below.
    if (disposed()) {
        warning("Attempted to play disposed streaming music! - " + _url);
        return nullptr;
    }
    if (!std::exchange(_requested, true)) {
        sound()->load(_url);
    }
    return SimpleSound::play();
}

void StreamingMusic::onLoadError(const std::string& text) {
    _requested = false;
    // An error after some data has arrived is not reported.
    if (sound()->bytesLoaded() == 0) {
        warnOf("Unable to load sound", text);
    }
}

void StreamingMusic::onSecurityError(const std::string& text) {
    _requested = false;
    warnOf("Security error on load sound", text);
}

void StreamingMusic::warnOf(std::string_view problem, const std::string& text) const {
    // Divided as a double to keep the fraction: 12500 ms is shown as 12.5.
    const double seconds = static_cast<double>(Clock::instance().processMs()) / 1000;
    warning(fmt::format("{} -- elastedTime:{}sec. -- url[{}]: {}", problem, seconds, _url, text));
}

}

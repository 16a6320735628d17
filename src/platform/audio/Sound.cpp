/*
 * Gets a sound's frames from a file, a list, a URL or a listener that generates them, and starts
 * channels that play them. Channels asked for while a load runs wait in a list; a finished load
 * begins them, and a failed or closed one stops them. Whichever way the data arrives, it ends up
 * as one Recording, which a channel reads through its own reader.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/SoundMixer.h"

namespace quarrow::inline platform {
namespace {

/// Ends a generator that never ends by itself.
constexpr std::size_t LONGEST_GENERATED = 60 * SAMPLE_RATE;

}

Ref<Sound> Sound::fromMp3(std::string name, ByteView file) {
    auto sound = make<Sound>(std::move(name));
    sound->_recording = Recording::fromMp3({file.begin(), file.end()});
    return sound;
}

Ref<Sound> Sound::fromFrames(std::string name, std::vector<StereoFrame> frames) {
    auto sound = make<Sound>(std::move(name));
    sound->_recording = Recording::fromFrames(std::move(frames));
    return sound;
}

void Sound::load(const std::string& url) {
    close();
    _name = url;
    _recording.reset();
    // Without this, extract would go on returning the frames of the previous sound.
    _decoded.clear();
    _loader = make<UrlLoader>();
    _loader->on(LoadEvent::OPEN, this, [this](Event& event) { relay(event); });
    _loader->on(LoadEvent::COMPLETE, this, &Sound::useLoadedFile, {.retain = true});
    _loader->on(LoadEvent::IO_ERROR, this, &Sound::failLoad);
    _loader->on(LoadEvent::SECURITY_ERROR, this, &Sound::failLoad);
    _loader->load({url});
}

void Sound::close() {
    if (_loader) {
        _loader->dispose();
    }
    // The list is emptied before the loop, so a nested call finds nothing left to stop.
    for (const Ref<SoundChannel>& channel : std::exchange(_waiting, {})) {
        channel->stop();
    }
}

// Once the recording exists it gives both this and the total, so the two are then equal.
std::size_t Sound::bytesLoaded() const {
    return _recording ? _recording->byteCount() : _loader ? _loader->progress().bytesLoaded : 0;
}

std::size_t Sound::bytesTotal() const {
    return _recording ? _recording->byteCount() : _loader ? _loader->progress().bytesTotal : 0;
}

double Sound::lengthMs() const {
    return _recording ? static_cast<double>(_recording->frameCount()) / FRAMES_PER_MS : 0;
}

std::vector<StereoFrame> Sound::extract(std::size_t firstFrame, std::size_t count) {
    if (_recording && _decoded.empty()) {
        _decoded.resize(_recording->frameCount());
        // The second resize cuts the buffer to the frames that the reader really delivered.
        _decoded.resize(_recording->open()->read(_decoded));
    }
    // Both bounds are clamped: with 1000 frames, asking for 200 from 900 gives the last 100, and a
    // start past the end gives none.
    const auto rest = std::span(_decoded).subspan(std::min(firstFrame, _decoded.size()));
    const auto frames = rest.first(std::min(count, rest.size()));
    return {frames.begin(), frames.end()};
}

Ref<SoundChannel> Sound::play(double startMs, int loops, double volume) {
    auto& channels = SoundMixer::instance()._channels;
    const bool awaited = _loader && _loader->loading();
    if ((!hasData() && !awaited) || channels.size() >= SoundMixer::CHANNEL_COUNT) {
        return nullptr;
    }
    auto channel = make<SoundChannel>(_name, startMs, loops, volume);
    if (awaited) {
        _waiting.push_back(channel);
    } else {
        channel->begin(_recording ? *_recording : generate());
    }
    // A waiting channel is listed too, so it takes up one of the 32 places before it can be heard.
    channels.push_back(channel);
    return channel;
}

void Sound::dispose() {
    close();
    EventDispatcher::dispose();
}

void Sound::useLoadedFile() {
    try {
        _recording = Recording::fromMp3(_loader->takeBytes());
    } catch (const FormatError& error) {
        close();
        dispatch(LoadEvent::IO_ERROR, "Cannot play " + _name + ": " + error.what());
        return;
    }
    for (const Ref<SoundChannel>& channel : std::exchange(_waiting, {})) {
        // A channel stopped while it waited is still in the list and must not start now.
        if (channel->playing()) {
            channel->begin(*_recording);
        }
    }
    // The waiting list is already empty here, so this ends the loader without stopping the
    // channels just begun.
    close();
    dispatch(LoadEvent::COMPLETE);
}

void Sound::failLoad(Event& error) {
    close();
    relay(error);
}

Recording Sound::generate() {
    std::vector<StereoFrame> frames;
    std::vector<StereoFrame> block;
    do {
        block.clear();
        dispatch(SAMPLE_DATA, block);
        // A block shorter than SHORTEST_BLOCK is still kept, but it is the last. The limit of
        // 2,646,000 frames, one minute, is tested after appending, so the final block may run past
        // it.
        frames.insert(frames.end(), block.begin(), block.end());
    } while (block.size() >= SHORTEST_BLOCK && frames.size() < LONGEST_GENERATED);
    return Recording::fromFrames(std::move(frames));
}

}

#pragma once

#include "platform/audio/Samples.h"
#include "platform/files/Bytes.h"

#include <memory>

namespace quarrow::inline platform {

/// The unchanging data of a sound, which any number of readers on any thread may share.
class Recording {
public:
    /// Keeps the file as it is; each reader decodes as it goes. Throws FormatError when it holds no sound.
    static Recording fromMp3(Bytes file);
    static Recording fromFrames(std::vector<StereoFrame> frames);

    std::size_t frameCount() const { return _frameCount; }
    std::size_t byteCount() const;
    std::unique_ptr<SampleReader> open() const;

private:
    Recording() = default;

    std::shared_ptr<const Bytes> _mp3;
    std::shared_ptr<const std::vector<StereoFrame>> _frames;
    std::size_t _frameCount = 0;
};

}

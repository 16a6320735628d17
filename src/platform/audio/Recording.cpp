/*
 * Holds sound either as a compressed MP3 file or as decoded frames, and hands out readers that
 * deliver both as stereo frames. The data is shared and constant while each reader has its own
 * position, so several can read one recording at once and may outlive it.
 */
#include "platform/audio/Recording.h"

#include "platform/core/Handle.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace quarrow::inline platform {
namespace {

class FrameReader : public SampleReader {
public:
    explicit FrameReader(std::shared_ptr<const std::vector<StereoFrame>> frames) : _frames(std::move(frames)) {}

    std::size_t read(std::span<StereoFrame> frames) override {
        // The position never passes the end, so the subtraction cannot wrap; at the end the count
        // is 0.
        const std::size_t count = std::min(frames.size(), _frames->size() - _position);
        std::ranges::copy(std::span(*_frames).subspan(_position, count), frames.begin());
        _position += count;
        return count;
    }

    void seek(std::size_t frame) override { _position = std::min(frame, _frames->size()); }

private:
    std::shared_ptr<const std::vector<StereoFrame>> _frames;
    std::size_t _position = 0;
};

/// Decodes without the encoder's padding, so that a loop has no gap.
class Mp3Reader : public SampleReader {
public:
    explicit Mp3Reader(std::shared_ptr<const Bytes> file) : _file(std::move(file)) {
        mpg123_handle* decoder = _decoder.get();
        mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO, 0);
        mpg123_param(decoder, MPG123_FORCE_RATE, SAMPLE_RATE, 0);
        // Clearing the formats and allowing just one makes the decoder convert every file to the
        // float stereo frames that read() hands out.
        mpg123_format_none(decoder);
        mpg123_format(decoder, SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
        // These callbacks get this object as their handle, so the reader must stay at one address
        // once it is open.
        mpg123_replace_reader_handle(decoder, readFile, seekFile, nullptr);
        // Asking for the format reads the first header, so that no later read stops to announce it.
        if (mpg123_open_handle(decoder, this) != MPG123_OK ||
            mpg123_getformat(decoder, nullptr, nullptr, nullptr) != MPG123_OK) {
            throw FormatError("not an MP3 file");
        }
    }

    std::size_t countFrames() {
        // The scan goes through the whole file for an exact length instead of an estimate. A
        // negative length means failure and counts as 0.
        mpg123_scan(_decoder.get());
        return static_cast<std::size_t>(std::max<off_t>(mpg123_length(_decoder.get()), 0));
    }

    std::size_t read(std::span<StereoFrame> frames) override {
        std::size_t bytes = 0;
        mpg123_read(_decoder.get(), frames.data(), frames.size_bytes(), &bytes);
        // The result code is not looked at: the end and an error both show as fewer frames, down
        // to 0.
        return bytes / sizeof(StereoFrame);
    }

    void seek(std::size_t frame) override { mpg123_seek(_decoder.get(), static_cast<off_t>(frame), SEEK_SET); }

private:
    static ssize_t readFile(void* handle, void* target, std::size_t wanted) {
        auto& self = *static_cast<Mp3Reader*>(handle);
        const ByteView rest = ByteView(*self._file).subspan(static_cast<std::size_t>(self._position));
        // With 10 bytes left and 4096 wanted it returns 10, and 0 the next time, which means the
        // end of the file.
        const ByteView bytes = rest.first(std::min(wanted, rest.size()));
        std::ranges::copy(bytes, static_cast<std::uint8_t*>(target));
        self._position += std::ssize(bytes);
        return std::ssize(bytes);
    }

    static off_t seekFile(void* handle, off_t offset, int origin) {
        auto& self = *static_cast<Mp3Reader*>(handle);
        const off_t size = std::ssize(*self._file);
        const off_t target = offset + (origin == SEEK_SET ? 0 : origin == SEEK_CUR ? self._position : size);
        // A target outside the file leaves the position as it was, so readFile can rely on it for
        // its subspan. The end itself is allowed.
        return target < 0 || target > size ? -1 : self._position = target;
    }

    std::shared_ptr<const Bytes> _file;
    off_t _position = 0;
    // Declared last and so destroyed first, while the file and the position its callbacks use
    // still exist.
    Handle<mpg123_handle, mpg123_delete> _decoder{mpg123_new(nullptr, nullptr)};
};

}

Recording Recording::fromMp3(Bytes file) {
    Recording recording;
    recording._mp3 = std::make_shared<const Bytes>(std::move(file));
    // A temporary reader does the counting, so data that is not MP3 throws here and not at the
    // first open().
    recording._frameCount = Mp3Reader(recording._mp3).countFrames();
    return recording;
}

Recording Recording::fromFrames(std::vector<StereoFrame> frames) {
    Recording recording;
    // Has to be read before the frames are moved away.
    recording._frameCount = frames.size();
    recording._frames = std::make_shared<const std::vector<StereoFrame>>(std::move(frames));
    return recording;
}

std::size_t Recording::byteCount() const {
    return _mp3 ? _mp3->size() : _frameCount * sizeof(StereoFrame);
}

std::unique_ptr<SampleReader> Recording::open() const {
    if (_mp3) {
        return std::make_unique<Mp3Reader>(_mp3);
    }
    return std::make_unique<FrameReader>(_frames);
}

}

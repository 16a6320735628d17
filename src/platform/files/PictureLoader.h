#pragma once

#include "platform/core/Pixels.h"
#include "platform/files/UrlLoader.h"

namespace quarrow::inline platform {

/// Loads a picture and decodes it off the script thread before it completes. Bytes that are no picture are an IO_ERROR.
class PictureLoader : public UrlLoader {
public:
    /// As load(), for a file that is already in memory.
    void loadBytes(Bytes file);

    const Pixels& pixels() const { return _pixels; }
    Pixels takePixels() { return std::exchange(_pixels, {}); }

    void dispose() override;

private:
    void received(Bytes bytes) override;

    Pixels _pixels;
};

}

#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline lumo {

class ILoader;
class OneShotTimer;

struct PictureHolderOptions {
    Ref<DisplayObject> placeholder = nullptr;
    /// Cover the box, instead of fitting inside it.
    bool crop = false;
    /// Shown when the load fails, or has not finished after that many milliseconds (unless 0).
    Ref<DisplayObject> fallback = nullptr;
    double fallbackTimeoutMs = 0;
};

/// A box of fixed size that shows a picture which may still be loading, scaled to it and centred. Connect the loader's
/// LOADER_SUCCESS to handleLoadingEvent and, if failures matter, its LOADER_FAIL to handleFail.
class LoaderDisplayObject : public Sprite {
public:
    /// Carries a region in fractions of the content.
    static constexpr EventType<Rect> CROP{"crop"};

    /// A developer switch: every holder keeps its placeholder.
    static bool& InfiniteThrobers();

    LoaderDisplayObject(double width, double height, PictureHolderOptions options = {})
        : _box{width, height}, _options(std::move(options)) {}

    /// Called when the picture has arrived.
    Callback<> onFinishLoading;
    bool finishedLoading() const { return _finishedLoading; }

    const Ref<DisplayObject>& content() const { return _content; }
    /// An image is copied, so that many holders can show it; anything else is taken.
    void setContent(const Ref<DisplayObject>& content);

    /// Those of the box.
    double width() const override { return _box.width; }
    double height() const override { return _box.height; }
    void setWidth(double width) override;
    void setHeight(double height) override;

    void handleLoadingEvent(const Ref<ILoader>& loader);
    /// Also sends LOADER_FAIL from the holder.
    void handleFail(const Ref<ILoader>& loader);
    void stopTimeout();

    /// These take effect at the next fit: a new content or a new size.
    void setCrop(bool crop) { _options.crop = crop; }
    void forceCrop(const Rect& region) { _region = region; }
    void handleCrop();
    void handleCropEvent(const Rect& region);

    void dispose() override;

private:
    void construct() override;
    void fit();
    void fallBack();

    Size _box;
    PictureHolderOptions _options;
    Ref<DisplayObject> _content;
    Rect _region{0, 0, 1, 1};
    Ref<OneShotTimer> _fallbackTimer;
    bool _finishedLoading = false;
};

}

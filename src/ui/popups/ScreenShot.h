#pragma once

#include "platform/display/Image.h"
#include "ui/popups/IPopupScreens.h"

namespace quarrow::inline ui {

/// A GPU image of a screen capture. It goes stale when a screen is left, and asks to be refreshed when the next shows.
class ScreenShot final : public Object {
public:
    /// Shows nothing until updateFrom is called.
    explicit ScreenShot(const Ref<IPopupScreens>& screens = nullptr, const Callback<>& lazyUpdate = {})
        : _screens(screens), _lazyUpdate(lazyUpdate) {}

    /// Takes the texture over, and releases the one before. A side that is not above 0 stays as it is.
    void updateFrom(const Ref<Texture>& capture, double width = -1, double height = -1,
                    const Ref<Filter>& filter = nullptr);
    /// Drops the image and the texture.
    void clear();
    void dispose() override;

    Ref<Image> image;
    Ref<Texture> texture;
    bool dirty = false;

private:
    void construct() override;
    void markDirty() { dirty = true; }
    void refreshIfDirty();
    void releaseTexture();

    Weak<IPopupScreens> _screens;
    Callback<> _lazyUpdate;
};

}

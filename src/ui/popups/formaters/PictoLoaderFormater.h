#pragma once

#include "ui/popups/formaters/BaseContentFormater.h"

namespace quarrow::inline ui {

/// A picture file and the box that it is shown in.
struct Picto {
    /// Below the images location. Whatever three-letter extension it has is replaced.
    std::string path;
    int width = 0;
    int height = 0;
    bool isLocalized = false;
    /// Another location than that of the images.
    std::string customImagePath = {};
};

/// A formatter whose picture is loaded from a file. Its box has its size from the start, so the layout never waits.
class PictoLoaderFormater : public BaseContentFormater {
public:
    explicit PictoLoaderFormater(Picto picto, PopupContent content = {})
        : BaseContentFormater(std::move(content)), _picto(std::move(picto)) {}

    /// The same holder at every call.
    Ref<DisplayObject> picture() override;
    std::string pictoPath() const;

    Callback<> onPictoLoadedCallback;

protected:
    virtual std::string imageExtension() const;
    virtual std::string formatPictoPath(const std::string& path) const;
    std::string defaultUrl() const;

private:
    Picto _picto;
};

}

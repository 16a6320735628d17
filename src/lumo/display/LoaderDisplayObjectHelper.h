#pragma once

#include "lumo/display/LoaderDisplayObject.h"

namespace quarrow::inline lumo {

class ExtendedLoader;

/// Builds holders of one picture, which is loaded once. If the load fails, the throbbers stay.
class LoaderDisplayObjectHelper {
public:
    /// The throbber, if there is one, centred on a nearly invisible rectangle and shrunk to it.
    static Ref<Sprite> createFixedSizeThrobber(double width, double height, const Ref<DisplayObject>& throbber);

    explicit LoaderDisplayObjectHelper(std::string url) : _url(std::move(url)) {}

    const std::string& url() const { return _url; }
    Ref<LoaderDisplayObject> createLoaderDisplayObject(double width, double height,
                                                       const Ref<DisplayObject>& throbber = nullptr);

private:
    std::string _url;
    Ref<ExtendedLoader> _loader;
};

}

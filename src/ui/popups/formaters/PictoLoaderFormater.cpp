/*
 * Builds the picture at the first request and keeps it in the content, so later calls neither load
 * again nor make a second holder. A picture that came with the content is returned as it is, and
 * nothing is loaded.
 */
#include "ui/popups/formaters/PictoLoaderFormater.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/display/LoaderDisplayObjectHelper.h"
#include "platform/core/Log.h"
#include "ui/popups/formaters/PopupText.h"

#include <fmt/format.h>

namespace quarrow::inline ui {

Ref<DisplayObject> PictoLoaderFormater::picture() {
    if (!_content.picture) {
        const auto holder =
            LoaderDisplayObjectHelper(pictoPath())
                .createLoaderDisplayObject(_picto.width, _picto.height, settingsContext().genThrobberClass());
        // The callback is looked up only when loading ends, so it can still be set or replaced
        // while the file loads.
        holder->onFinishLoading = {this, [this] { onPictoLoadedCallback(); }};
        _content.picture = holder;
    }
    return _content.picture;
}

std::string PictoLoaderFormater::pictoPath() const {
    // A custom location replaces both usual ones, so isLocalized then has no effect. A path of
    // "a/cat.png" adds "a/cat" and then imageExtension().
    const std::string location = _picto.customImagePath.empty() ? defaultUrl() : _picto.customImagePath;
    return location + formatPictoPath(_picto.path) + imageExtension();
}

std::string PictoLoaderFormater::imageExtension() const {
    return TamselConfig::instance().imagesExtension();
}

std::string PictoLoaderFormater::formatPictoPath(const std::string& path) const {
    std::string bare = PopupText::withoutExtension(path);
    if (bare != path) {
        Log::debug(fmt::format("pictoPath fallback - converting... {} {}{}", path, bare, imageExtension()));
    }
    return bare;
}

std::string PictoLoaderFormater::defaultUrl() const {
    const TamselConfig& config = TamselConfig::instance();
    return _picto.isLocalized ? config.localizedCanvasImagesURL() : config.imagesURL();
}

}

/*
 * Prepares a popup's content once, at construction, and creates its picture at the first request.
 */
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"

#include "domain/tutorial/TutorialState.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/display/LoaderDisplayObjectHelper.h"
#include "platform/core/Log.h"
#include "platform/locale/LetterCase.h"
#include "ui/popups/formaters/PopupText.h"

namespace quarrow::inline ui {

SmartTamselMessageBoxFormater::SmartTamselMessageBoxFormater(SmartPopupContent content) : _content(std::move(content)) {
    _content.title = toUpperCase(_content.title);
    if (!_content.pictoName.empty()) {
        const TamselConfig& config = TamselConfig::instance();
        // "gift.png" becomes "gift", which is also what pictoName() then gives; the path gets the
        // configured extension instead.
        _content.pictoName = PopupText::withoutExtension(_content.pictoName);
        _pictoFullPath = config.imagesURL() + "smart/" + _content.pictoName + config.imagesExtension();
        Log::debug(_pictoFullPath);
    }
}

// The size is read at the first call, so setPictureSize() has no effect after it.
Ref<DisplayObject> SmartTamselMessageBoxFormater::picture() {
    if (!_picture && !_pictoFullPath.empty()) {
        const auto holder = LoaderDisplayObjectHelper(_pictoFullPath)
                                .createLoaderDisplayObject(_pictureSize.width, _pictureSize.height);
        // The callback is looked up when loading ends, so it may still be set after this call.
        holder->onFinishLoading = {this, [this] { onPictoLoadedCallback(); }};
        _picture = holder;
    }
    return _picture;
}

// The flag alone is not enough: the tutorial must be done or required as well.
bool SmartTamselMessageBoxFormater::showGemsCounter() const {
    return _content.showGemsCounter && (TutorialState::ppTutoDone() || TutorialState::ppTutoRequired());
}

}

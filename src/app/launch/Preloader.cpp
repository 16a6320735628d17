/*
 * Shows the given content, loads an optional background under it, and checks on entering a frame
 * whether the main object can be made. The background loader doubles as the wait flag: while it is
 * set, launchWhenReady holds back.
 */
#include "app/launch/Preloader.h"

#include "lumo/errors/Error.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/files/PictureLoader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline app {
namespace {

constexpr int FIRST_ERROR_STATUS = 400;

struct LoadingBarSlot {
    Ref<IDisplayableLBar> bar;
};

}

Ref<IDisplayableLBar>& Preloader::lbar() {
    // The slot belongs to the current Runtime; callers get a reference, through which they can set
    // or clear the bar.
    return Runtime::get<LoadingBarSlot>().bar;
}

std::string Preloader::paramsToABTestValue(const std::map<std::string, std::string>& parameters,
                                           std::string_view test) {
    const auto tests = parameters.find("abtests");
    if (tests == parameters.end() || tests->second.empty()) {
        throw Error("No ABtest value available in preloader!");
    }
    // Text that does not parse is taken as JSON null. With {"x":"b"}, test "x" gives "b" and test
    // "y" gives "a".
    return json::text(json::field(json::parse(tests->second).value_or(nullptr), test)).value_or("a");
}

void Preloader::construct() {
    addChild(_content);
    if (_backgroundFile) {
        loadBackground(*_backgroundFile);
    }
    on(DisplayEvent::ENTER_FRAME, this, &Preloader::launchWhenReady);
}

void Preloader::loadBackground(const std::string& file) {
    // Shared by success and failure, so that a background that cannot be loaded does not hold up
    // the launch.
    const auto finish = [this] { disposeAndReset(_backgroundLoader); };
    _backgroundLoader = make<PictureLoader>();
    _backgroundLoader->on(LoadEvent::IO_ERROR, this, finish);
    _backgroundLoader->on(LoadEvent::SECURITY_ERROR, this, finish);
    _backgroundLoader->on(LoadEvent::HTTP_STATUS, this, [finish](int status) {
        if (status >= FIRST_ERROR_STATUS) {
            finish();
        }
    });
    _backgroundLoader->on(LoadEvent::COMPLETE, this, [this, finish] {
        // The pixels are taken before finish drops the loader; index 0 puts the picture beneath
        // the rest of the content.
        _content->addChildAt(make<Image>(Texture::fromPixels(_backgroundLoader->takePixels())), 0);
        Log::debug(fmt::format("Preloader background shown after {} ms", Clock::instance().processMs()));
        finish();
    });
    _backgroundLoader->load({file});
}

void Preloader::launchWhenReady() {
    if (!launchCondition || _backgroundLoader) {
        return;
    }
    // Unsubscribed before anything can throw, so that neither the error nor the main object comes
    // twice.
    off(DisplayEvent::ENTER_FRAME, this);
    if (!_makeMain) {
        throw Error(_mainClassName + " has no definition");
    }
    const Ref<DisplayObject> main = _makeMain(_content);
    removeChild(_content);
    addChild(main);
}

}

/*
 * Wraps a source that is replaced for each load. launch() or loadBytes() chooses it, useSource()
 * subscribes to its events, and onComplete() turns its data into a bitmap or an asset library. The
 * loader then sends its own COMPLETE, so listeners find the result ready. Failed fetches and
 * library files that cannot be parsed both end in onError().
 */
#include "lumo/loader/ExtendedLoader.h"

#include "lumo/context/TamselConfig.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Strings.h"
#include "platform/display/Image.h"
#include "platform/files/PictureLoader.h"
#include "platform/library/AssetLibrary.h"

#include <fmt/format.h>

namespace quarrow::inline lumo {

// This source only holds the place until launch() or loadBytes() sets another.
ExtendedLoader::ExtendedLoader(std::string url) : ILoader({std::move(url)}, make<UrlLoader>()) {}

void ExtendedLoader::launch() {
    // After a relaunch, the next close() has to tell the manager again, which it does only while
    // this flag is false.
    _closed = false;
    // The address alone decides, and the extension may stand anywhere in it. The source has to be
    // in place before ILoader::launch() calls load() on it.
    useSource(containsText(url(), AssetLibrary::EXTENSION) ? make<UrlLoader>() : Ref<UrlLoader>(make<PictureLoader>()));
    ILoader::launch();
}

void ExtendedLoader::loadBytes(Bytes file) {
    const auto decoder = make<PictureLoader>();
    useSource(decoder);
    decoder->loadBytes(std::move(file));
}

void ExtendedLoader::unload() {
    _source->dispose();
    _bitmap = nullptr;
    _content = nullptr;
    _library = nullptr;
}

Ref<Image> ExtendedLoader::content() {
    if (!_content && _bitmap) {
        _content = make<Image>(_bitmap);
    }
    return _content;
}

void ExtendedLoader::useSource(const Ref<UrlLoader>& source) {
    // This disposes the old source and drops its result, so content from an earlier load is not
    // taken for the new one.
    unload();
    _completed = false;
    _source = source;
    source->on(LoadEvent::OPEN, this, &ExtendedLoader::forward);
    source->on(LoadEvent::HTTP_STATUS, this, &ExtendedLoader::forward);
    source->on(LoadEvent::PROGRESS, this, &ExtendedLoader::onProgress);
    source->on(LoadEvent::COMPLETE, this, &ExtendedLoader::onComplete);
    source->on(LoadEvent::IO_ERROR, this, &ExtendedLoader::onError);
    source->on(LoadEvent::SECURITY_ERROR, this, &ExtendedLoader::onError);
}

void ExtendedLoader::onProgress(const LoadProgress& progress, Event& event) {
    forward(event);
    // All bytes are here, but COMPLETE may still fail to come, so _completed is looked at again
    // after the delay.
    if (progress.bytesLoaded == progress.bytesTotal && TamselConfig::instance().isCanvas()) {
        MainLoop::instance().after(CORRUPTED_FILE_CHECK_DELAY, {this, &ExtendedLoader::checkCompleted});
    }
}

void ExtendedLoader::checkCompleted() {
    if (!_completed) {
        dispatch(CORRUPTED_FILE_EVENT);
    }
}

void ExtendedLoader::onComplete() {
    // The type of the source tells what was loaded, since a PictureLoader is used for pictures
    // alone.
    if (const auto decoder = _source.as<PictureLoader>()) {
        _bitmap = make<Bitmap>(decoder->takePixels());
    } else {
        try {
            _library = make<AssetLibrary>(_source->takeBytes(), url());
        } catch (const FormatError& error) {
            // Returning before _completed is set means that a library that cannot be parsed gives
            // IO_ERROR and no COMPLETE.
            onError(fmt::format("Cannot load {}: {}", url(), error.what()));
            return;
        }
    }
    _completed = true;
    dispatch(LoadEvent::COMPLETE);
}

void ExtendedLoader::onError(const std::string& text) {
    _hasError = true;
    dispatch(IO_ERROR, text);
}

}

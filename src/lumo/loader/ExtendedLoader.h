#pragma once

#include "lumo/loader/ILoader.h"

namespace quarrow::inline platform {
class AssetLibrary;
class Bitmap;
class Image;
}

namespace quarrow::inline lumo {

/// Loads a picture or, when its address names one, an asset library. Whatever goes wrong is an ILoader::IO_ERROR.
class ExtendedLoader final : public ILoader {
public:
    /// How long after its last byte a file that has not completed counts as corrupted, in the web edition.
    static constexpr double CORRUPTED_FILE_CHECK_DELAY = 5000;

    explicit ExtendedLoader(std::string url = "");

    void launch() override;
    /// Loads a picture from memory, without the manager.
    void loadBytes(Bytes file);
    /// Lets go of the content and reports nothing further.
    void unload();

    /// The picture, always as the same Image; empty until it has arrived.
    Ref<Image> content();
    /// That Image, once content() has made it; empty before.
    const Ref<Image>& madeContent() const { return _content; }
    /// The picture's pixels, for further images of it.
    const Ref<Bitmap>& bitmap() const { return _bitmap; }
    const Ref<AssetLibrary>& library() const { return _library; }
    bool hasError() const { return _hasError; }

private:
    void useSource(const Ref<UrlLoader>& source);
    void onProgress(const LoadProgress& progress, Event& event);
    void checkCompleted();
    void onComplete();
    void onError(const std::string& text);

    Ref<Bitmap> _bitmap;
    Ref<Image> _content;
    Ref<AssetLibrary> _library;
    bool _completed = false;
    bool _hasError = false;
};

}

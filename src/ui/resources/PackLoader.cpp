/*
 * Brings packs into the store by two paths. For a pack in files, the texture is read first and
 * waits in the store until the sub-texture list arrives, and then both become an atlas. For a
 * built-in pack, a worker decodes the picture and the atlas is made in one step. An id is in
 * _pending from the request until its atlas is stored, and results for a new atlas are dropped if
 * the id is no longer there.
 */
#include "ui/resources/PackLoader.h"

#include "lumo/context/TamselConfig.h"
#include "lumo/errors/BaseError.h"
#include "lumo/errors/Warning.h"
#include "lumo/loader/ExtendedURLLoader.h"
#include "lumo/loader/LoaderManager.h"
#include "platform/core/Workers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextureAtlas.h"
#include "platform/files/ImageCodec.h"
#include "platform/files/PictureLoader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace quarrow::inline ui {
namespace {

constexpr double ATF_ESTIMATED_SIZE = 500'000;
constexpr double XML_ESTIMATED_SIZE = 5'000;
constexpr int MAX_LIST_ATTEMPTS = 3;

/// Unpacks a texture file off the script thread.
class TextureFileLoader final : public ExtendedURLLoader {
public:
    // Replaces the source of the base class; the cast in takePixels() relies on it being a
    // PictureLoader.
    explicit TextureFileLoader(std::string url) : ExtendedURLLoader(std::move(url)) { _source = make<PictureLoader>(); }

    Pixels takePixels() { return _source.as<PictureLoader>()->takePixels(); }
};

std::string urlOf(const std::string& fileName) {
    return TamselConfig::instance().resourcesUrl() + fileName;
}

}

void PackLoader::load(const std::string& packId) {
    if (_pending.insert(packId).second) {
        loadAtf(packId, LoaderPreset::getCriticalDefault());
    }
}

void PackLoader::loadEmbedded(const std::string& packId, ByteView picture, std::string xml) {
    if (!_pending.insert(packId).second) {
        return;
    }
    // Counts decodings and not packs: one whose pack was forgotten still counts until its worker
    // is done.
    ++_decoding;
    const Callback<std::optional<Pixels>> decoded{
        this, [this, packId, xml = std::move(xml)](std::optional<Pixels> pixels) {
            // Lowered before the callbacks run, because the owner asks isDecoding() in them and
            // must get false after the last picture.
            --_decoding;
            if (!pixels) {
                _pending.erase(packId);
                throw ResourceLoadError(packId + ".png");
            }
            // After forget() the id is gone and the pixels are dropped. _onDecoded still follows,
            // since a request may be waiting for the decoding to end.
            if (_pending.erase(packId) > 0) {
                _store.addAtlas(packId, make<TextureAtlas>(Texture::fromPixels(std::move(*pixels)), xml));
                _onLoaded(packId);
            }
            _onDecoded();
        }};
    // The job captures only the view, so it touches no member of this object; the bytes behind the
    // view must stay valid until it is done.
    Workers::instance().run(
        [picture]() -> std::optional<Pixels> {
            // A broken picture becomes an empty result, which the callback above turns into a
            // ResourceLoadError with the file's name.
            try {
                return decodeImage(picture);
            } catch (const FormatError&) {
                return std::nullopt;
            }
        },
        decoded);
}

void PackLoader::loadAtf(const std::string& packId, const LoaderPreset& preset) {
    const auto loader = make<TextureFileLoader>(urlOf(packId + ".atf"));
    loader->on(LoadingEvent::LOADER_SUCCESS, this, [this, packId](const Ref<ILoader>& done) {
        onTextureLoaded(packId, done.as<TextureFileLoader>()->takePixels());
    });
    start(loader, ATF_ESTIMATED_SIZE, preset);
}

void PackLoader::onTextureLoaded(const std::string& packId, Pixels pixels) {
    const auto bitmap = make<Bitmap>(std::move(pixels), Recovery::ByOwner);
    // An existing atlas means that this is a refill: the pixels go into the texture it already
    // has, provided that the size is the same, as its regions were laid out for that size.
    // Otherwise the pack is new, and its list is read next.
    if (const Ref<TextureAtlas> atlas = _store.atlas(packId)) {
        if (bitmap->rect() == atlas->texture()->bitmap()->rect()) {
            atlas->texture()->upload(*bitmap);
        }
    } else if (_pending.contains(packId)) {
        _store.addTexture(packId, make<Texture>(bitmap));
        loadXml(packId, 1);
    }
}

void PackLoader::loadXml(const std::string& packId, int attempt) {
    const auto loader = make<ExtendedURLLoader>(urlOf(packId + ".xml"));
    loader->on(LoadingEvent::LOADER_SUCCESS, this, [this, packId, attempt](const Ref<ILoader>& done) {
        onListLoaded(packId, done.as<ExtendedURLLoader>()->text(), attempt);
    });
    start(loader, XML_ESTIMATED_SIZE, LoaderPreset::getCriticalDefault());
}

void PackLoader::onListLoaded(const std::string& packId, const std::string& xml, int attempt) {
    if (!_pending.contains(packId)) {
        return;
    }
    // The texture can leave the store while the list is being read. If there is no atlas either,
    // the pack starts again with its texture file; its id is still pending, so the new texture
    // will be accepted.
    if (!_store.hasOwnTexture(packId)) {
        if (!_store.atlas(packId)) {
            warning(fmt::format("atlas atf was removed, reloading atlas:{} pending:{} finished:{}", packId,
                                fmt::join(_pending, ","), fmt::join(_store.atlasNames(), ",")));
            loadAtf(packId, LoaderPreset::getCriticalDefault());
        }
        return;
    }
    // Attempts count from 1, so an empty list is asked for again twice, and the third empty one
    // throws.
    if (xml.empty()) {
        if (attempt == MAX_LIST_ATTEMPTS) {
            throw ResourceLoadError(packId + ".xml");
        }
        warning("no valid atlas xml received, retrying xml:");
        loadXml(packId, attempt + 1);
        return;
    }
    _store.addAtlas(packId, make<TextureAtlas>(_store.takeTexture(packId), xml));
    // Taken out before the owner hears of it: the owner adds loaded and pending packs to find free
    // slots, and would count this one twice.
    _pending.erase(packId);
    _onLoaded(packId);
}

void PackLoader::start(const Ref<ILoader>& loader, double estimatedBytes, const LoaderPreset& preset) {
    // Numbered, because one batch may have to read a file twice, and must then wait for both.
    _tracker->addResource(fmt::format("{}#{}", loader->url(), ++_filesRequested), loader, estimatedBytes);
    LoaderManager::instance().addLoaderWithPreset(loader, preset);
}

}

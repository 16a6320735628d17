/*
 * Keeps a limited number of texture packs loaded and finds textures by name in them. loadPacks()
 * makes a list of packs current once the stage runs, and passes those that are missing to the
 * loader, which reports each new atlas to onPackLoaded(). When neither files nor decodings are
 * outstanding, completeRequest() registers the fonts and calls back. Before a pack starts loading,
 * makeRoom() evicts packs that are not current, the longest unused first; atlases still on display
 * are set aside until releaseShownPacks().
 */
#include "ui/resources/ResX.h"

#include "builtin/BuiltinAssets.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/display/Images.h"
#include "lumo/errors/BaseError.h"
#include "lumo/errors/Warning.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/GpuStage.h"
#include "platform/files/ImageCodec.h"
#include "ui/resources/BitmapFontSerializer.h"
#include "ui/resources/PackLoader.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline ui {
namespace {

// Meant to exceed the stamps of the use counter, so that such a pack is evicted after the others.
// It is not exempt from eviction.
constexpr std::uint32_t PERSISTENT_STAMP = 2'147'483'647;

bool has(const PackIds& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::string editionPack(const std::string& id) {
    return TamselConfig::instance().isMobile() ? id + "_lite" : id;
}

}

std::string ResX::PACK_FONT_COMMONS() {
    return TamselConfig::instance().isMobile() ? instance().MOBILE_FONT_COMMONS : "font_commons";
}

std::string ResX::PACK_GRID_COMMONS() {
    return editionPack("grid_commons");
}

std::string ResX::PACK_MAP_COMMONS() {
    return editionPack("map_commons");
}

std::string ResX::PACK_BONUS_COMMONS() {
    return editionPack("bonus_commons");
}

std::string ResX::PACK_TUTO() {
    // The smart edition is asked for first, so it takes precedence over mobile.
    return TamselConfig::instance().isSmart() ? "tuto_smart" : editionPack("tuto");
}

ResX& ResX::instance() {
    return Runtime::get<ResX>();
}

ResX::ResX()
    : _srcAtlasLib(asText(builtinAsset("packs.xml"))),
      _fntsLibBinary(std::make_unique<FontLibrary>(readFontLibrary(builtinAsset("fonts.bin")))),
      _sequencer(make<CallbackSequencer>(statusDispatcher)) {}

ResX::~ResX() = default;

// Creates _loader, so this has to run before packs or textures are asked for.
void ResX::construct() {
    _loader = make<PackLoader>(_sequencer, Callback<const std::string&>{this, &ResX::onPackLoaded},
                               Callback<>{this, &ResX::onEmbeddedDecoded});
    // By now the tracker is idle again, so that a completion may ask for further packs.
    statusDispatcher->on(CallbackSequencer::COMPLETE, this, &ResX::completeRequest);
    GpuStage::instance().on(DisplayEvent::CONTEXT_CREATED, this, &ResX::reloadAtfs);
}

TextureStore& ResX::manager() {
    return _loader->store();
}

bool ResX::isCurrent(const std::string& packId) const {
    return has(_currentPackIds, packId);
}

// Compares the objects and not their names, so an equal face from another pack does not count.
bool ResX::isCurrentFont(const BitmapFont& font) const {
    return std::ranges::any_of(_currentPackIds, [this, &font](const std::string& id) {
        const auto fonts = _fontsByAtlasID.find(id);
        return fonts != _fontsByAtlasID.end() &&
               std::ranges::any_of(fonts->second, [&font](const Ref<BitmapFont>& own) { return own.get() == &font; });
    });
}

// A pack that is still pending counts as missing, because _packIds gets its id only when the atlas
// is ready.
bool ResX::needLoading(const PackIds& packIds) const {
    return !std::ranges::all_of(packIds, [this](const std::string& id) { return has(_packIds, id); });
}

void ResX::loadPacks(const PackIds& packIds, const Callback<double>& onProgress, const Callback<>& onComplete) {
    // Stored even when the stage is running, since resumeLoadings() takes it from here. While the
    // stage is not running, a later request replaces the earlier one, whose callbacks are then
    // dropped.
    _deferred = LoadRequest{packIds, onProgress.retained(), onComplete.retained()};
    if (GpuStage::instance().isRunning()) {
        resumeLoadings();
    }
}

void ResX::resumeLoadings() {
    // Taken out before it is carried out, so a second call finds nothing, and a callback may store
    // a new request.
    if (const std::optional<LoadRequest> request = std::exchange(_deferred, std::nullopt)) {
        makeCurrent(*request);
    }
}

// With A on display, a request for B moves A to the shown packs. If a request for C comes before B
// is complete, B is dropped from the current packs and A stays the shown one.
void ResX::makeCurrent(const LoadRequest& request) {
    // A request that replaces one still loading leaves on display what the first one was to replace.
    if (_onComplete) {
        _currentPackIds.clear();
    } else {
        _shownPackIds = std::exchange(_currentPackIds, {});
    }
    // The caller of a replaced request is not called back; files already on their way still
    // arrive.
    _onComplete.reset();
    _sequencer->globalOnProgress = nullptr;
    const auto join = [this](const std::string& id) {
        // Guards against ids that occur twice in the request, and lets the second pass below skip
        // those joined in the first.
        if (!isCurrent(id)) {
            _currentPackIds.push_back(id);
            preloadPack(id);
        }
    };

    // Those that are loaded go first, which also keeps the others from evicting them.
    for (const std::string& id : request.packIds) {
        if (has(_packIds, id)) {
            join(id);
        }
    }
    if (!needLoading(request.packIds)) {
        // Nothing has to be read, but the current packs have changed, and their fonts must be
        // registered before the caller goes on.
        registerFonts();
        request.onComplete();
        return;
    }
    std::ranges::for_each(request.packIds, join);
    awaitFiles(request.onProgress, request.onComplete);
}

// Loads packs and renews their stamps without making them current, so their fonts are not
// registered yet.
void ResX::preloadPacks(const PackIds& packIds, const Callback<double>& onProgress, const Callback<>& onComplete) {
    if (std::ranges::all_of(packIds, [this](const std::string& id) { return isCurrent(id); })) {
        onComplete();
        return;
    }
    for (const std::string& id : packIds) {
        preloadPack(id);
    }
    awaitFiles(onProgress, onComplete);
}

void ResX::awaitFiles(const Callback<double>& onProgress, const Callback<>& onComplete) {
    // Set before the checks, because completeRequest() may run at once. If only pictures are
    // outstanding, onEmbeddedDecoded() completes the request later.
    _onComplete = onComplete.retained();
    if (_sequencer->isActive()) {
        _sequencer->globalOnProgress = onProgress;
    } else if (!_loader->isDecoding()) {
        completeRequest();
    }
}

// Called at the end of the files and at the end of the decodings; whichever comes last does the
// work, as the earlier call finds the other still busy.
void ResX::completeRequest() {
    if (_loader->isDecoding()) {
        return;
    }
    // Emptied before the call, because the callback may ask for further packs and so set a new
    // one.
    if (const std::optional<Callback<>> onComplete = std::exchange(_onComplete, std::nullopt)) {
        registerFonts();
        (*onComplete)();
    }
}

void ResX::preloadPack(const std::string& packId, bool persistent) {
    if (!has(_packIds, packId) && !_loader->pending().contains(packId)) {
        startLoading(packId);
    }
    // Renewed for loaded packs too, which makes this the record of last use. A later call that is
    // not persistent puts an ordinary stamp in place of the persistent one.
    _lastUseByPack[packId] = persistent ? PERSISTENT_STAMP : ++_useCounter;
}

void ResX::startLoading(const std::string& packId) {
    if (isEmbeddedAtlas(packId)) {
        makeRoom();
        _loader->loadEmbedded(packId, builtinAsset(packId + ".png"),
                              std::string(asText(builtinAsset(packId + ".xml"))));
        return;
    }
    if (!_srcAtlasLib.contains(packId)) {
        // The id was made current before its loading began, so it has to be taken back before the
        // throw.
        std::erase(_currentPackIds, packId);
        throw Error("invalid pack id " + packId);
    }
    // A missing font record only gives a warning here; buildFonts() throws for it once the pack is
    // current.
    for (const std::string& key : _srcAtlasLib.fontKeys(packId)) {
        if (!_fntsLibBinary->contains(key)) {
            warning("null font " + key);
        }
    }
    // Comes after the checks, so that an invalid id evicts nothing.
    makeRoom();
    _loader->load(packId);
}

void ResX::loadEmbeddedAtlas(const std::string& packId) {
    const Ref<Texture> texture = Texture::fromPixels(decodeImage(builtinAsset(packId + ".png")));
    manager().addAtlas(packId, make<TextureAtlas>(texture, asText(builtinAsset(packId + ".xml"))));
    _packIds.push_back(packId);
}

void ResX::lazyLoadEmbeddedPackSync(const std::string& packId) {
    if (!isEmbeddedAtlas(packId) || isCurrent(packId)) {
        return;
    }
    if (!has(_packIds, packId)) {
        // A decoding that is under way for it is left to come to nothing.
        _loader->forget(packId);
        // Follows forget(), so that the abandoned decoding no longer takes up a slot.
        makeRoom();
        loadEmbeddedAtlas(packId);
    }
    _currentPackIds.push_back(packId);
}

void ResX::onPackLoaded(const std::string& packId) {
    _packIds.push_back(packId);
}

void ResX::onEmbeddedDecoded() {
    if (!_sequencer->isActive()) {
        completeRequest();
    }
}

// Only the textures are read again, and the atlases stay. Current packs come first, at critical
// priority, and the others follow in the background; a pack that is not loaded yet is skipped.
void ResX::reloadAtfs() {
    const auto reload = [this](const std::string& id, const LoaderPreset& preset) {
        if (!isEmbeddedAtlas(id) && has(_packIds, id)) {
            _loader->loadAtf(id, preset);
        }
    };
    for (const std::string& id : _currentPackIds) {
        reload(id, LoaderPreset::getCriticalDefault());
    }
    for (const std::string& id : _packIds) {
        if (!isCurrent(id)) {
            reload(id, LoaderPreset::getCriticalBackground());
        }
    }
}

void ResX::registerFonts() {
    for (const std::string& id : _currentPackIds) {
        // Fonts are built once for a pack and kept until removePack().
        if (!_fontsByAtlasID.contains(id) && !isEmbeddedAtlas(id)) {
            _fontsByAtlasID.emplace(id, buildFonts(id));
        }
        // For an embedded pack this lookup adds an empty list, so there is nothing to register.
        for (const Ref<BitmapFont>& font : _fontsByAtlasID[id]) {
            BitmapFontRegistry::instance().add(font);
        }
    }
}

std::vector<Ref<BitmapFont>> ResX::buildFonts(const std::string& packId) {
    const Ref<TextureAtlas> atlas = manager().atlas(packId);
    std::vector<Ref<BitmapFont>> fonts;
    for (const std::string& key : _srcAtlasLib.fontKeys(packId)) {
        if (!_fntsLibBinary->contains(key)) {
            throw Error("invalid font object");
        }
        // Checked inside the loop, so a pack without fonts passes even if it has no atlas.
        if (!atlas) {
            throw ResourceLoadError(packId + ".atf");
        }
        fonts.push_back(_fntsLibBinary->at(key).toBitmapFont(*atlas->texture()));
    }
    return fonts;
}

void ResX::makeRoom() {
    // Pending packs count as well, because each needs a slot when it arrives. If the limit were 5,
    // three loaded and two pending packs would evict one, which leaves a slot for the next.
    while (_packIds.size() + _loader->pending().size() >= QUEUE_SIZE) {
        const std::optional<std::string> oldest = getOldestPack();
        if (!oldest || isCurrent(*oldest)) {
            throw Error("No free slot left for next pack! Preloaded too much data without unloading current screen?");
        }
        removePack(*oldest);
    }
}

std::optional<std::string> ResX::getOldestPack() const {
    const auto oldestOf = [this](const auto& mayGo) {
        std::optional<std::string> oldest;
        for (const auto& [id, stamp] : _lastUseByPack) {
            if (has(_packIds, id) && mayGo(id) && (!oldest || stamp < _lastUseByPack.at(*oldest))) {
                oldest = id;
            }
        }
        return oldest;
    };
    const auto notCurrent = [this](const std::string& id) { return !isCurrent(id); };
    // Packs on display go last. If A has stamp 3 and is shown, B has 5, and C has 7 and is
    // current, B is chosen although A is older; A follows once B is gone, and C is not chosen.
    if (std::optional<std::string> unseen =
            oldestOf([&](const std::string& id) { return notCurrent(id) && !has(_shownPackIds, id); })) {
        return unseen;
    }
    return oldestOf(notCurrent);
}

// Call this only when the former screen no longer draws, since it disposes of the atlases that the
// screen was using.
void ResX::releaseShownPacks() {
    _shownPackIds.clear();
    for (const Ref<TextureAtlas>& atlas : std::exchange(_evictedShownAtlases, {})) {
        atlas->dispose();
    }
}

void ResX::removePack(const std::string& packId) {
    for (const Ref<BitmapFont>& font : _fontsByAtlasID[packId]) {
        BitmapFontRegistry::instance().remove(font);
    }
    _fontsByAtlasID.erase(packId);
    _lastUseByPack.erase(packId);
    std::erase(_packIds, packId);
    // An atlas on display leaves the store, and with it the slot, but is not disposed of yet, so
    // the screen can go on drawing with it.
    if (has(_shownPackIds, packId)) {
        if (const Ref<TextureAtlas> atlas = manager().takeAtlas(packId)) {
            _evictedShownAtlases.push_back(atlas);
        }
    } else {
        manager().removeAtlas(packId);
    }
}

// Tries the localized picture, then the current packs, then the whole store. The warning comes
// before the last step, so it also appears for a texture that is found in a pack that is not
// current.
Ref<Texture> ResX::getTexture(std::string_view name, TextureLookup lookup) {
    if (Ref<Texture> texture = lookup.localized ? localizedTexture(name) : nullptr) {
        return texture;
    }
    if (Ref<Texture> texture = currentTexture(name)) {
        return texture;
    }
    if (lookup.mandatory) {
        warning(fmt::format("Looking for a tex that could not be found in atlases: [ {} ] - {}", name,
                            join(_currentPackIds, ",")));
    }
    return manager().texture(std::string(name));
}

Ref<Texture> ResX::currentTexture(std::string_view name) {
    // The first match wins, and packs that were already loaded at the request come first. For A
    // and B with only B loaded, B is searched before A.
    for (const std::string& id : _currentPackIds) {
        const Ref<TextureAtlas> atlas = manager().atlas(id);
        if (!atlas) {
            warning(fmt::format("While looking for tex [ {} ], pack [ {} ] could not be found in current packs - {}",
                                name, id, join(_currentPackIds, ",")));
        } else if (Ref<Texture> texture = atlas->find(name)) {
            return texture;
        }
    }
    return nullptr;
}

Ref<Texture> ResX::localizedTexture(std::string_view name) {
    std::string key(name);
    // Only the first slash becomes a dot: "a/b/c" is looked up as "gpu.a.b/c".
    if (const std::size_t slash = key.find('/'); slash != std::string::npos) {
        key[slash] = '.';
    }
    // Misses are cached too, as empty entries, so a name without a localized picture is looked up
    // in the library once until the cache is cleared.
    const auto [entry, isNew] = _localizationCache.try_emplace(key);
    if (isNew) {
        const auto picture = Classes::getLocalizedInstance("gpu." + key).as<Image>();
        entry->second = picture ? picture->texture() : nullptr;
    }
    return entry->second;
}

void ResX::clearLocalisationCache() {
    // The pixels are the library's, and go with it.
    _localizationCache.clear();
}

Ref<Texture> ResX::createEmptyTexture() {
    // A reference to the member, so that a new texture is kept for later calls. All callers share
    // it, and if one disposes of it, the next call makes another.
    Ref<Texture>& placeholder = instance()._texturePlaceHolder;
    if (!placeholder || placeholder->disposed()) {
        placeholder = Texture::empty(1, 1);
    }
    return placeholder;
}

Ref<Image> toGpuImage(std::string_view textureName, std::optional<Point> position) {
    return lumo::toGpuImage(ResX::instance().getTexture(textureName), position);
}

Ref<Image> createImage(std::string_view textureName) {
    return lumo::createImage(ResX::instance().getTexture(textureName));
}

}

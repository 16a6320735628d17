#pragma once

#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "ui/resources/PackCatalogue.h"

#include <memory>

namespace quarrow::inline platform {
class BitmapFont;
class TextureAtlas;
class TextureStore;
}

namespace quarrow::inline lumo {
class CallbackSequencer;
}

namespace quarrow::inline ui {

class PackLoader;
struct BitmapFontSerializer;

struct TextureLookup {
    /// Tries the per-language asset library first.
    bool localized = false;
    /// Warns when no current pack has the texture.
    bool mandatory = true;
};

/// The resource manager of the GPU scene. It keeps a few texture packs loaded, evicting the least recently used, and
/// serves the textures and bitmap fonts of those that the current screens have declared.
class ResX final : public Object {
public:
    /// The most packs that are loaded or loading at once.
    static constexpr std::size_t QUEUE_SIZE = 8;

    // The ids of the common packs in this edition.
    static std::string PACK_FONT_COMMONS();
    static std::string PACK_GRID_COMMONS();
    static std::string PACK_MAP_COMMONS();
    static std::string PACK_BONUS_COMMONS();
    static std::string PACK_TUTO();
    static std::string PACK_SPARKLE_FX() { return "sparkle_fx"; }
    static std::string PACK_GRID_FX() { return "grid_fx"; }

    static ResX& instance();
    ~ResX() override;

    /// The shared transparent pixel. It is nobody's to dispose of.
    static Ref<Texture> createEmptyTexture();

    /// From the first current pack that has it, or failing that any loaded one; empty when there is none.
    Ref<Texture> getTexture(std::string_view name, TextureLookup lookup = {});
    void clearLocalisationCache();

    /// Makes exactly these packs current, and calls back once they are loaded and their fonts registered: at once when
    /// no file is needed, and never when a newer request comes first. While the scene is stopped, the request waits
    /// for resumeLoadings.
    void loadPacks(const PackIds& packIds, const Callback<double>& onProgress = {}, const Callback<>& onComplete = {});
    void resumeLoadings();

    /// These load without making current. A persistent pack is evicted last.
    void preloadPacks(const PackIds& packIds, const Callback<double>& onProgress, const Callback<>& onComplete);
    void preloadPack(const std::string& packId, bool persistent = false);

    /// Adds a built-in atlas to the current packs, at once. Does nothing for any other pack.
    void lazyLoadEmbeddedPackSync(const std::string& packId);

    /// Releases the packs that the screens replaced by the latest request showed and that it evicted: once they have
    /// left the display.
    void releaseShownPacks();

    bool needLoading(const PackIds& packIds) const;
    const PackIds& currentPackIds() const { return _currentPackIds; }
    /// Whether a current pack brought that font. A face name can stand for another look in another pack, and the faces
    /// of packs that an earlier screen used stay registered while their packs are loaded.
    bool isCurrentFont(const BitmapFont& font) const;
    TextureStore& manager();

    /// Sends CallbackSequencer::COMPLETE after each batch of files.
    const Ref<EventDispatcher> statusDispatcher = make<EventDispatcher>();
    /// The phone layout puts its own pack here.
    std::string MOBILE_FONT_COMMONS = "font_commons_lite";

private:
    friend Maker;

    struct LoadRequest {
        PackIds packIds;
        Callback<double> onProgress;
        Callback<> onComplete;
    };

    ResX();
    void construct() override;

    void makeCurrent(const LoadRequest& request);
    void awaitFiles(const Callback<double>& onProgress, const Callback<>& onComplete);
    void completeRequest();
    void startLoading(const std::string& packId);
    void loadEmbeddedAtlas(const std::string& packId);
    void onPackLoaded(const std::string& packId);
    void onEmbeddedDecoded();
    void reloadAtfs();

    void registerFonts();
    std::vector<Ref<BitmapFont>> buildFonts(const std::string& packId);

    void makeRoom();
    /// The least recently used pack that may go: one that is not current, and one that the screens on display use
    /// only when no other can go.
    std::optional<std::string> getOldestPack() const;
    void removePack(const std::string& packId);

    bool isCurrent(const std::string& packId) const;
    Ref<Texture> localizedTexture(std::string_view name);
    Ref<Texture> currentTexture(std::string_view name);

    PackCatalogue _srcAtlasLib;
    std::unique_ptr<const std::map<std::string, BitmapFontSerializer>> _fntsLibBinary;
    Ref<CallbackSequencer> _sequencer;
    Ref<PackLoader> _loader;

    PackIds _packIds;
    PackIds _currentPackIds;
    /// The packs that were current when the latest request came. The screens that it replaces stay on display while it
    /// loads: their packs are evicted last, and kept whole until releaseShownPacks.
    PackIds _shownPackIds;
    std::vector<Ref<TextureAtlas>> _evictedShownAtlases;
    std::map<std::string, std::uint32_t> _lastUseByPack;
    std::uint32_t _useCounter = 0;
    std::map<std::string, std::vector<Ref<BitmapFont>>> _fontsByAtlasID;

    /// Set while a request waits for files.
    std::optional<Callback<>> _onComplete;
    std::optional<LoadRequest> _deferred;

    std::map<std::string, Ref<Texture>> _localizationCache;
    Ref<Texture> _texturePlaceHolder;
};

/// A smoothed image of a texture of the current packs; empty, with a warning, when there is no such texture.
Ref<Image> toGpuImage(std::string_view textureName, std::optional<Point> position = std::nullopt);

/// An image of a texture of the current packs, smoothed as the window's scale asks for. Throws when there is none.
Ref<Image> createImage(std::string_view textureName);

}

#pragma once

#include "lumo/loader/CallbackSequencer.h"
#include "lumo/loader/LoaderPreset.h"
#include "platform/display/TextureStore.h"
#include "platform/files/Bytes.h"

#include <set>

namespace quarrow::inline ui {

/// Reads the two files of a pack, its texture and its sub-texture list, and puts the atlas into the store.
class PackLoader final : public Object {
public:
    /// The tracker follows every file that is read. `onLoaded` is given the id of each new atlas; `onDecoded` hears
    /// of every built-in picture that has been decoded, after its atlas.
    PackLoader(const Ref<CallbackSequencer>& tracker, const Callback<const std::string&>& onLoaded,
               const Callback<>& onDecoded)
        : _tracker(tracker), _onLoaded(onLoaded), _onDecoded(onDecoded) {}

    TextureStore& store() { return _store; }
    /// The packs whose files are on their way.
    const std::set<std::string>& pending() const { return _pending; }

    /// Does nothing for a pack that is pending.
    void load(const std::string& packId);
    /// As load(), for a pack built into the program: its picture is decoded on the workers. Does nothing for a pack
    /// that is pending.
    void loadEmbedded(const std::string& packId, ByteView picture, std::string xml);
    /// Whether built-in pictures are still being decoded, which the tracker does not follow.
    bool isDecoding() const { return _decoding > 0; }
    /// Lets a pack that was loaded by other means ignore the files that are still on their way.
    void forget(const std::string& packId) { _pending.erase(packId); }
    /// Fills the texture of the pack's atlas again, after the graphics context was lost.
    void loadAtf(const std::string& packId, const LoaderPreset& preset);

private:
    void onTextureLoaded(const std::string& packId, Pixels pixels);
    void loadXml(const std::string& packId, int attempt);
    void onListLoaded(const std::string& packId, const std::string& xml, int attempt);
    void start(const Ref<ILoader>& loader, double estimatedBytes, const LoaderPreset& preset);

    Ref<CallbackSequencer> _tracker;
    Callback<const std::string&> _onLoaded;
    Callback<> _onDecoded;
    TextureStore _store;
    std::set<std::string> _pending;
    int _filesRequested = 0;
    int _decoding = 0;
};

}

/*
 * Joins the events of several loaders into one progress value and one completion. addResource()
 * subscribes to a loader under a name, onProgress() and onSuccess() update the entry of that name,
 * and the last success runs the callbacks, clears the sequencer and sends COMPLETE. Failures are
 * not listened for, so after one the sequencer stays active until clear().
 */
#include "lumo/loader/CallbackSequencer.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace quarrow::inline lumo {
namespace {

/// After the loader's other listeners, so that a load which one of them adds is waited for.
constexpr int SUCCESS_PRIORITY = -100;

}

bool CallbackSequencer::addResource(const std::string& name, const Ref<ILoader>& loader, double estimatedBytes) {
    Log::debug("sequencer:AddRes() - " + name);
    // A name already held is refused before any listener is added, so the first loader keeps its
    // entry.
    if (!_entries.try_emplace(name, loader, estimatedBytes).second) {
        return false;
    }
    loader->on(LoadEvent::PROGRESS, this, [this, name](const LoadProgress& progress) { onProgress(name, progress); });
    loader->on(LoadingEvent::LOADER_SUCCESS, this, [this, name] { onSuccess(name); }, {.priority = SUCCESS_PRIORITY});
    return true;
}

void CallbackSequencer::clear() {
    Log::debug("sequencer:dispose()");
    // The map is emptied before the listeners are removed, so isActive() is already false while
    // offAll() runs.
    for (const auto& [name, entry] : std::exchange(_entries, {})) {
        entry.loader->offAll(this);
    }
    globalOnProgress = nullptr;
    preOnComplete = nullptr;
    globalOnComplete = nullptr;
}

void CallbackSequencer::dispose() {
    clear();
    Object::dispose();
}

void CallbackSequencer::onProgress(const std::string& name, const LoadProgress& progress) {
    if (!_entries.contains(name)) {
        return;
    }
    CallbackSequencerData& moved = _entries.at(name);
    moved.bytesLoaded = static_cast<double>(progress.bytesLoaded);
    // A reported total of 0 leaves the estimate or the last known total in place. The maximum
    // below keeps the share at 1 or less: 150 bytes loaded against an estimate of 100 count as 150
    // of 150.
    const double reportedTotal = progress.bytesTotal > 0 ? static_cast<double>(progress.bytesTotal) : moved.bytesTotal;
    moved.bytesTotal = std::max(reportedTotal, moved.bytesLoaded);

    double loaded = 0;
    double total = 0;
    for (const auto& [other, entry] : _entries) {
        loaded += entry.bytesLoaded;
        total += entry.bytesTotal;
    }
    // Loads weigh by size: 50 of 200 bytes in one and 0 of an estimated 100 in another give 50 /
    // 300. The value can fall when a real size exceeds its estimate.
    globalOnProgress(total > 0 ? loaded / total : 0);
}

void CallbackSequencer::onSuccess(const std::string& name) {
    // An earlier listener of the same success may have cleared the sequencer.
    if (!_entries.contains(name)) {
        return;
    }
    _entries.at(name).complete = true;
    Log::debug("sequencer:onComplete() - " + name);
    if (!std::ranges::all_of(_entries, [](const auto& entry) { return entry.second.complete; })) {
        return;
    }
    Log::debug("sequencer:globalComplete()");
    // The callbacks run while the entries are still held, so isActive() is true in them. COMPLETE
    // goes out after clear(), so its listeners can fill the sequencer again.
    preOnComplete();
    globalOnComplete();
    clear();
    if (_completionDispatcher) {
        _completionDispatcher->dispatch(COMPLETE);
    }
}

}

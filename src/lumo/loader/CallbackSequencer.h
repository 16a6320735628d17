#pragma once

#include "lumo/loader/ILoader.h"

#include <map>
#include <string>

namespace quarrow::inline lumo {

/// Follows several loads as one. It completes when all have succeeded, and so never when one fails.
class CallbackSequencer : public Object {
public:
    /// Sent on the completion dispatcher, after the callbacks.
    static constexpr EventType<> COMPLETE{"CallbackSequencer.Complete"};

    explicit CallbackSequencer(const Weak<EventDispatcher>& completionDispatcher = nullptr)
        : _completionDispatcher(completionDispatcher) {}

    /// False for a name that is already followed. The estimate weighs the load until its real size is known.
    bool addResource(const std::string& name, const Ref<ILoader>& loader, double estimatedBytes);
    bool isActive() const { return !_entries.empty(); }

    /// Forgets the loads and the callbacks, as every completion does; the sequencer may then be used again.
    void clear();
    void dispose() override;

    /// The overall progress, from 0 to 1.
    Callback<double> globalOnProgress;
    Callback<> preOnComplete;
    Callback<> globalOnComplete;

private:
    struct CallbackSequencerData {
        Ref<ILoader> loader;
        double bytesTotal = 0;
        double bytesLoaded = 0;
        bool complete = false;
    };

    void onProgress(const std::string& name, const LoadProgress& progress);
    void onSuccess(const std::string& name);

    Weak<EventDispatcher> _completionDispatcher;
    std::map<std::string, CallbackSequencerData> _entries;
};

}

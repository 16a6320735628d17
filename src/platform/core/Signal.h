#pragma once

#include "platform/core/Callback.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace quarrow::inline platform {

/// A list of callbacks, called by priority (highest first) and then in order of connection. Emitting is re-entrant and
/// runs over a snapshot: a callback that is removed meanwhile still runs, and one that is added does not.
template <class... Args>
class Signal {
public:
    using Slot = Callback<Args...>;

    /// Connecting the same method of the same owner twice does nothing.
    void connect(Slot slot, int priority = 0) {
        if (contains(slot)) {
            return;
        }
        auto entries = survivors([](const Slot&) { return false; });
        const auto place =
            std::ranges::find_if(*entries, [&](const Entry& entry) { return entry.priority < priority; });
        entries->insert(place, Entry{std::move(slot), priority});
        _entries = std::move(entries);
    }

    void disconnect(const Slot& slot) {
        disconnectIf([&](const Slot& other) { return other == slot; });
    }

    /// Removes every callback of an owner, lambdas included.
    void disconnectAll(const Object* owner) {
        disconnectIf([&](const Slot& slot) { return slot.owner() == owner; });
    }

    void clear() { _entries.reset(); }

    bool contains(const Slot& slot) const {
        return _entries && std::ranges::any_of(*_entries, [&](const Entry& entry) { return entry.slot == slot; });
    }

    bool empty() const {
        return !_entries || std::ranges::none_of(*_entries, [](const Entry& entry) { return bool(entry.slot); });
    }

    void emit(Args... args) const {
        forEach([&](const Slot& slot) { slot(args...); });
    }

    /// Visits the snapshot, for emitters that guard or cut short each call.
    template <class Visitor>
    void forEach(Visitor visit) const {
        if (const auto snapshot = _entries) {
            for (const Entry& entry : *snapshot) {
                visit(entry.slot);
            }
        }
    }

private:
    struct Entry {
        Slot slot;
        int priority;
    };

    template <class Predicate>
    void disconnectIf(Predicate matches) {
        if (_entries) {
            _entries = survivors(matches);
        }
    }

    template <class Predicate>
    std::shared_ptr<std::vector<Entry>> survivors(Predicate drops) const {
        auto kept = _entries ? std::make_shared<std::vector<Entry>>(*_entries) : std::make_shared<std::vector<Entry>>();
        std::erase_if(*kept, [&](const Entry& entry) { return !entry.slot || drops(entry.slot); });
        return kept;
    }

    std::shared_ptr<const std::vector<Entry>> _entries;
};

// The common signals are compiled once.
extern template class Signal<>;
extern template class Signal<double>;

}

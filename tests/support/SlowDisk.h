#pragma once

#include "platform/storage/StoreBackend.h"

#include <chrono>
#include <map>

namespace quarrow::inline tests {

/// Keeps the stores in memory, and makes each write durable a while after it was asked for, by the real clock, as a
/// slow disk would: whatever waits for that has to wait for it.
class SlowDisk : public MemoryStoreBackend {
public:
    using Clock = std::chrono::steady_clock;

    explicit SlowDisk(Clock::duration delay) : _delay(delay) {}

    bool write(const StoreKey& key, const std::string& text) override {
        const bool written = MemoryStoreBackend::write(key, text);
        _written += written ? 1 : 0;
        return written;
    }
    std::uint64_t askDurable() override {
        _due.try_emplace(_written, Clock::now() + _delay);
        return _written;
    }
    bool isDurable(std::uint64_t mark) override {
        const auto due = _due.lower_bound(mark);
        return mark == 0 || (due != _due.end() && Clock::now() >= due->second);
    }
    bool syncsFailing() override { return failing; }

    bool failing = false;

private:
    Clock::duration _delay;
    std::uint64_t _written = 0;
    /// When each mark that was asked for becomes durable.
    std::map<std::uint64_t, Clock::time_point> _due;
};

}

#pragma once

#include "platform/storage/StoreBackend.h"

namespace quarrow::inline tests {

/// Keeps the stores in memory, and makes their writes durable only when the test says so.
class HeldDisk : public MemoryStoreBackend {
public:
    std::uint64_t askDurable() override { return ++asked; }
    bool isDurable(std::uint64_t mark) override { return mark <= synced; }

    /// Makes all that was asked for durable.
    void sync() { synced = asked; }

    std::uint64_t asked = 0;
    std::uint64_t synced = 0;
};

}

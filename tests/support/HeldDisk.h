#pragma once

#include "platform/storage/StoreBackend.h"

namespace quarrow::inline tests {

/// Keeps the stores in memory, and makes their writes durable only when the test says so. A mark counts the writes
/// that it covers, so asking again with nothing written gives the same mark.
class HeldDisk : public MemoryStoreBackend {
public:
    std::uint64_t askDurable() override { return writeCount(); }
    bool isDurable(std::uint64_t mark) override { return mark <= synced; }

    /// Makes all that was written durable.
    void sync() { synced = writeCount(); }

    std::uint64_t synced = 0;
};

}

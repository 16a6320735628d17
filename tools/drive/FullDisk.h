#pragma once

#include "platform/storage/StoreBackend.h"

#include <memory>

namespace quarrow::inline drive {

/// Passes the writes on to the backend behind it until the disk is said to be full; then the game's writes fail, as on
/// a full disk, and are not passed on. The sandbox store's ledger, which stands for the store's own servers, is
/// written still.
class FullDisk : public StoreBackend {
public:
    explicit FullDisk(std::shared_ptr<StoreBackend> inner) : _inner(std::move(inner)) {}

    void setFull(bool full) { _full = full; }

    std::optional<std::string> read(const StoreKey& key) override { return _inner->read(key); }
    bool write(const StoreKey& key, const std::string& text) override;
    std::uint64_t askDurable() override { return _inner->askDurable(); }
    bool isDurable(std::uint64_t mark) override { return _inner->isDurable(mark); }
    bool syncsFailing() override { return _inner->syncsFailing(); }
    /// The lack of space, when the last write that failed was refused for it, as a full disk tells it.
    WriteFailure lastFailure() const override;

private:
    std::shared_ptr<StoreBackend> _inner;
    bool _full = false;
    /// The last write that failed was refused here.
    bool _refusedLast = false;
};

}

#pragma once

#include "platform/storage/Storage.h"

#include <memory>
#include <string>

namespace quarrow::inline tests {

/// Stands for a kill that comes right after the next write of one store: that write reaches the disk, and no write of
/// any store after it does, though the game goes on as if they had.
class KillAfterAWrite final : public StoreBackend {
public:
    /// Puts one in front of the game's storage.
    static void arm(std::string store) {
        Storage::instance().interpose([&](std::shared_ptr<StoreBackend> inner) {
            return std::make_shared<KillAfterAWrite>(std::move(inner), std::move(store));
        });
    }

    KillAfterAWrite(std::shared_ptr<StoreBackend> inner, std::string store)
        : _inner(std::move(inner)), _store(std::move(store)) {}

    std::optional<std::string> read(const StoreKey& key) override { return _inner->read(key); }
    bool write(const StoreKey& key, const std::string& text) override {
        if (_killed) {
            return true;
        }
        _killed = key.name == _store;
        return _inner->write(key, text);
    }
    WriteFailure lastFailure() const override { return _inner->lastFailure(); }

private:
    std::shared_ptr<StoreBackend> _inner;
    std::string _store;
    bool _killed = false;
};

}

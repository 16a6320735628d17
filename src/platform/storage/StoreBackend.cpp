#include "platform/storage/StoreBackend.h"

namespace quarrow::inline platform {

std::optional<std::string> MemoryStoreBackend::read(const StoreKey& key) {
    const auto found = _texts.find(key);
    return found == _texts.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryStoreBackend::write(const StoreKey& key, const std::string& text) {
    if (_refusal) {
        return false;
    }
    _texts[key] = text;
    ++_writeCount;
    return true;
}

}

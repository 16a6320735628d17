#include "drive/FullDisk.h"

namespace quarrow::inline drive {
namespace {

constexpr const char* STORE_LEDGER = "sandboxStore";

}

bool FullDisk::write(const StoreKey& key, const std::string& text) {
    if (_full && key.name != STORE_LEDGER) {
        return false;
    }
    return _inner->write(key, text);
}

}

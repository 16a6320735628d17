/*
 * Refuses the game's writes while the disk counts as full, and answers for the last failure from
 * the side that caused it.
 */
#include "drive/FullDisk.h"

namespace quarrow::inline drive {
namespace {

constexpr const char* STORE_LEDGER = "sandboxStore";
/// What the disk's own store says of a write that found no room.
constexpr std::string_view NO_SPACE = "database or disk is full (the disk is full)";

}

bool FullDisk::write(const StoreKey& key, const std::string& text) {
    if (_full && key.name != STORE_LEDGER) {
        _refusedLast = true;
        return false;
    }
    const bool written = _inner->write(key, text);
    // A success keeps the flag, as the last failure is still the refusal; a failure of the inner
    // backend clears it.
    _refusedLast = _refusedLast && written;
    return written;
}

WriteFailure FullDisk::lastFailure() const {
    return _refusedLast ? WriteFailure{.noSpace = true, .reason = std::string(NO_SPACE), .cause = StorageCause::NoRoom}
                        : _inner->lastFailure();
}

}

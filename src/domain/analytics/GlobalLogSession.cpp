/*
 * Registers cached integers by id, so that they can be unset together and saved selectively.
 */
#include "domain/analytics/GlobalLogSession.h"

namespace quarrow::inline domain {

BaseCachedLogSession::Value BaseCachedLogSession::addCache(const std::string& id) {
    return _caches[id] = make<BuiltInTypeCache<int>>(_serializer, id, UNSET);
}

void BaseCachedLogSession::clear() {
    for (const auto& [id, cache] : _caches) {
        cache->value = UNSET;
    }
}

void BaseCachedLogSession::save(const std::vector<std::string>& ids) const {
    for (const std::string& id : ids) {
        // Any negative value counts as unset, not just UNSET, and what was stored before is left
        // alone.
        if (const auto found = _caches.find(id); found != _caches.end() && found->second->value >= 0) {
            found->second->save();
        }
    }
}

}

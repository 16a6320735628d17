#pragma once

#include "platform/core/Ref.h"

#include <map>
#include <vector>

namespace quarrow::inline domain {

/// Records in reading order, with a lookup in which a later record takes over its key.
template <class Record, class Key = int>
class RecordTable {
public:
    void add(const Key& key, const Ref<Record>& record) {
        _all.push_back(record);
        _byKey.insert_or_assign(key, record);
    }

    [[nodiscard]] Ref<Record> find(const Key& key) const {
        const auto found = _byKey.find(key);
        return found == _byKey.end() ? Ref<Record>() : found->second;
    }

    [[nodiscard]] const std::vector<Ref<Record>>& all() const { return _all; }

private:
    std::vector<Ref<Record>> _all;
    std::map<Key, Ref<Record>> _byKey;
};

}

#pragma once

#include "pack/base/Bytes.h"

#include <functional>

namespace quarrow::pack {

/// 32 hexadecimal digits that stand for some bytes.
using Hash = std::string;

Hash hashOf(std::string_view bytes);

/// Results kept by the hash of whatever they were made from, shared by all builds of one user.
class Cache {
public:
    /// In `$QUARROW_CACHE`, or else in the user's cache directory.
    Cache();
    explicit Cache(std::filesystem::path directory) : _directory(std::move(directory)) {}

    bool has(const Hash& hash) const;

    /// The kept result, made first if need be. Of several builds that want it at once, one makes it and the rest wait.
    Bytes get(const Hash& hash, const std::function<Bytes()>& make) const;

private:
    std::filesystem::path pathOf(const Hash& hash) const;

    std::filesystem::path _directory;
};

}

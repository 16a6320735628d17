#pragma once

#include "platform/inject/BeanList.h"

namespace quarrow::inline domain {
class CacheSerizalizer;
}

namespace quarrow::inline app {

/// Makes the beans that every edition has. Their order is that of their handlers and post-construct hooks.
class GameCommonProvider {
public:
    virtual ~GameCommonProvider() = default;

    BeanList provide();

protected:
    /// The global serializer, which all beans share.
    virtual Ref<CacheSerizalizer> getSerializer() = 0;
    /// The edition's own beans and commands, after the common ones.
    virtual void addEditionBeans(BeanList& beans, const Ref<CacheSerizalizer>& cacheSerializer) = 0;
};

}

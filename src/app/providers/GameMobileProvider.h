#pragma once

#include "app/providers/GameCommonProvider.h"

namespace quarrow::inline app {

/// Adds the commands and the beans of the mobile edition.
class GameMobileProvider : public GameCommonProvider {
public:
    GameMobileProvider();

private:
    Ref<CacheSerizalizer> getSerializer() override;
    void addEditionBeans(BeanList& beans, const Ref<CacheSerizalizer>& cacheSerializer) override;
};

}

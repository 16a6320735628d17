#pragma once

#include "app/root/Game.h"

namespace quarrow::inline app {

/// The GPU root of the mobile edition, with its prices, game data, beans and store.
class MobileGame : public Game {
private:
    void construct() override;
    void initConfig() override;
    Ref<StaticDataLoader> staticDataLoader() override;
    BeanList provideBeans() override;
    void onContextCreated() override;
};

}

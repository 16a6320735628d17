#pragma once

#include "domain/player/GameModel.h"

#include <functional>

namespace quarrow::inline domain {

/// The root model on a device: it also watches the network, and asks for a sync when that comes back.
class MobileGameModel : public GameModel {
public:
    using GameModel::GameModel;

    /// No sync is asked for while this answers true. The bean provider plugs the screen controller in here.
    std::function<bool()> isGridScreenShown = [] { return false; };

    bool isConnected() const override;

private:
    void construct() override;
    void onNetworkChange();

    bool _wasConnected = false;
};

}

#pragma once

#include "domain/player/HpModel.h"

namespace quarrow::inline domain {

/// The lives on a device, which notifies the player when they are full again.
class MobileHpModel : public HpModel {
public:
    static constexpr const char* ENERGY_FULL_NOTIF = "fullhp";

    using HpModel::HpModel;

private:
    void incHpMobile(int change) override;
    void onRegeneratedFully() override;
    static void cancelNotification();
};

}

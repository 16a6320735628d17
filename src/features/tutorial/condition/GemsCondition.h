#pragma once

#include "features/tutorial/condition/GpuButtonCondition.h"

namespace quarrow::inline features {

/// The gems counter of the map's menu bar, pressed through its tutorial button.
class GemsCondition : public GpuButtonCondition {
public:
    GemsCondition();
};

}

#pragma once

#include "platform/core/Object.h"

namespace quarrow::inline domain {
class BoPack;
}

namespace quarrow::inline features {

/// What the result popups say about packs.
namespace PackTexts {

/// The pack of the game data with that id, else the reward pack; empty for neither.
Ref<BoPack> packOf(int id);

}

}

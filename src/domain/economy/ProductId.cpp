/*
 * Builds product ids from a good's type and item id, and remembers for the rest of the run which
 * types share one id.
 */
#include "domain/economy/ProductId.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>

#include <set>

namespace quarrow::inline domain {
namespace {

struct FamilyTypes {
    std::set<int> types;
};

}

std::string createProductId(int virtualGoodType, int itemId) {
    std::set<int>& families = Runtime::get<FamilyTypes>().types;
    // The type is noted before the lookup, so this very call already gives "7" rather than "7_-1".
    if (itemId == FAMILY_ITEM_ID) {
        families.insert(virtualGoodType);
        Log::debug(fmt::format("Using VG family mode for VG type: {}", virtualGoodType));
    }
    return families.contains(virtualGoodType) ? std::to_string(virtualGoodType)
                                              : fmt::format("{}_{}", virtualGoodType, itemId);
}

}

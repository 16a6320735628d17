/*
 * Completes the promotions load at once, passing on the stored text unparsed.
 */
#include "domain/gamedata/EmbeddedDataLoaders.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

void MobilePromoDataLoader::launch() {
    complete(_text);
}

}

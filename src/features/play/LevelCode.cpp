/*
 * Formats one step's place as a code: two flags become characters, and zero-based index 2 becomes
 * "03".
 */
#include "features/play/LevelCode.h"

#include <fmt/format.h>

namespace quarrow::inline features {

std::string levelCode(const LevelPlace& place) {
    return fmt::format("B{}{}{:02}E{:02}S{:02}", place.bonusPage ? 1 : 0, place.legendary ? 'L' : 'M',
                       place.seasonIndex + 1, place.mapIndex + 1, place.stepIndex + 1);
}

}

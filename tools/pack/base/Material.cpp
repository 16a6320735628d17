/*
 * Gives a folder path that is fixed at compile time.
 */
#include "pack/base/Material.h"

namespace quarrow::pack {

std::filesystem::path materialDirectory() {
    return QUARROW_MATERIAL_DIR;
}

}

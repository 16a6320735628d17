/*
 * Exposes the QUARROW_VERSION macro through a function, as a view.
 */
#include "platform/core/Version.h"

namespace quarrow::inline platform {

std::string_view programVersion() {
    return QUARROW_VERSION;
}

}

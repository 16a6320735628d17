/*
 * Gets the current launch options from Runtime rather than a static.
 */
#include "platform/core/LaunchOptions.h"

#include "platform/core/Runtime.h"

namespace quarrow::inline platform {

LaunchOptions& LaunchOptions::current() {
    return Runtime::get<LaunchOptions>();
}

}

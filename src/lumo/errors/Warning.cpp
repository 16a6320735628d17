/*
 * Builds a warning, dispatches it on the WarningManager's channel and returns the same warning to
 * the caller.
 */
#include "lumo/errors/Warning.h"

#include "lumo/errors/WarningManager.h"

namespace quarrow::inline lumo {

Warning warning(std::string message, WarningFlags flags, std::source_location origin) {
    Warning raised(std::move(message), flags, origin);
    WarningManager::instance().dispatch(WarningManager::warningEventType, {raised});
    return raised;
}

}

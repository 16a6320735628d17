/*
 * Drives the source of a load and keeps the launched and closed flags in step with it.
 */
#include "lumo/loader/ILoader.h"

#include "lumo/loader/LoaderManager.h"
#include "platform/files/AppDirectory.h"

namespace quarrow::inline lumo {

bool ILoader::remote() const {
    return !AppDirectory::owns(url());
}

void ILoader::launch() {
    // Set before load(), so a listener called during it already sees the loader as launched.
    _launched = true;
    _source->load(_request);
}

void ILoader::onLoadingEvent(LoadVerdict verdict) {
    dispatch(verdict == LoadVerdict::Success ? LoadingEvent::LOADER_SUCCESS : LoadingEvent::LOADER_FAIL, this);
}

void ILoader::close() {
    _source->close();
    _launched = false;
    // The flag is set before the manager is told, so a nested close() does not tell it twice.
    if (!std::exchange(_closed, true)) {
        LoaderManager::instance().closeLoader(this);
    }
}

void ILoader::dispose() {
    close();
    _source->dispose();
    EventDispatcher::dispose();
}

}

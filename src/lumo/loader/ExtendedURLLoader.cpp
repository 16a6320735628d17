/*
 * Passes six events of the source on to the loader's own listeners. This class does not replace
 * its source, so subscribing once in construct() is enough.
 */
#include "lumo/loader/ExtendedURLLoader.h"

namespace quarrow::inline lumo {

void ExtendedURLLoader::construct() {
    ILoader::construct();
    const EventName forwarded[] = {LoadEvent::OPEN,     LoadEvent::PROGRESS, LoadEvent::HTTP_STATUS,
                                   LoadEvent::COMPLETE, LoadEvent::IO_ERROR, LoadEvent::SECURITY_ERROR};
    for (const EventName& type : forwarded) {
        _source->addListener(type, {this, &ExtendedURLLoader::forward});
    }
}

}

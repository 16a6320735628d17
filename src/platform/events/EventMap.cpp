/*
 * Registers listeners on their dispatchers and keeps a weak record of each, from which clear()
 * later undoes the registrations.
 */
#include "platform/events/EventMap.h"

namespace quarrow::inline platform {

void EventMap::add(const Ref<EventDispatcher>& source, const EventName& type, const Listener& listener,
                   ListenOptions options) {
    source->addListener(type, listener, options);
    // Drops entries whose dispatcher is gone, so that dead sources do not pile up.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.source; });
    _entries.push_back({source, std::string(type.name()), listener.owner(), listener.method()});
}

void EventMap::clear() {
    // Emptied before the loop, so an entry added during removal waits for the next clear().
    for (const Entry& entry : std::exchange(_entries, {})) {
        if (!entry.source) {
            continue;
        }
        if (entry.method.isMethod()) {
            entry.source->removeListener(EventName(entry.type), entry.owner.object(), entry.method);
        } else {
            entry.source->off(EventName(entry.type), entry.owner);
        }
    }
}

}

/*
 * Appends commands in the order they are added; a second one for the same event is refused and
 * leaves the list unchanged.
 */
#include "platform/inject/BeanList.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline platform {

void BeanList::addCommand(CommandMapping mapping) {
    if (std::ranges::count(_commands, mapping.event, &CommandMapping::event) > 0) {
        throw std::logic_error(fmt::format("The event \"{}\" has a command already", mapping.event.name()));
    }
    _commands.push_back(std::move(mapping));
}

}

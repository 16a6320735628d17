/*
 * Stores pictures by name and emits `changed` when the chosen name, its picture or the button
 * state is altered.
 */
#include "platform/input/Cursors.h"

#include "platform/core/Runtime.h"

namespace quarrow::inline platform {

Cursors& Cursors::instance() {
    return Runtime::get<Cursors>();
}

void Cursors::registerCursor(const std::string& name, Picture picture) {
    _pictures.insert_or_assign(name, std::move(picture));
    // A name can be chosen before its picture is registered; the picture then takes effect here.
    if (name == _name) {
        changed.emit();
    }
}

void Cursors::setName(std::string_view name) {
    if (name != _name) {
        _name = name;
        changed.emit();
    }
}

// Points into the map: registering other names leaves it valid, while registering this one again
// overwrites the picture in place.
const Cursors::Picture* Cursors::picture() const {
    const auto found = _pictures.find(_name);
    return found == _pictures.end() ? nullptr : &found->second;
}

void Cursors::setOverButton(bool overButton) {
    if (std::exchange(_overButton, overButton) != overButton) {
        changed.emit();
    }
}

}

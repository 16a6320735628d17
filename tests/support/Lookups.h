#pragma once

#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "ui/screens/ScreenController.h"

#include <string_view>

// The running game's objects, as a scenario looks them up.

namespace quarrow::inline tests {

/// The context's object of that id, or of that class when no id is given.
template <class T>
Ref<T> bean(std::string_view id = {}) {
    return Runtime::find<Context>()->bean<T>(id);
}

/// The current screen of that type, if one shows.
template <class T>
Ref<T> shown() {
    const Ref<ScreenController> screens = ScreenController::current();
    return screens ? screens->getScreenOfType<T>() : nullptr;
}

/// The first popup of that type, shown or waiting in a queue.
template <class T>
Ref<T> popup() {
    return MessageBoxManager::instance().getMessageBoxOfType<T>();
}

/// The first popup of that type on the screen.
template <class T>
Ref<T> shownPopup() {
    for (const Ref<IMessageBox>& box : MessageBoxManager::instance().displayedMessageBoxes()) {
        if (auto found = box.as<T>()) {
            return found;
        }
    }
    return nullptr;
}

}

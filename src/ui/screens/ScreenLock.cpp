/*
 * Gives the lock back to its screen once, emptying _screen first.
 */
#include "ui/screens/ScreenLock.h"

#include "ui/screens/Screen.h"

namespace quarrow::inline ui {

void ScreenLock::release() {
    if (const Ref<Screen> screen = std::exchange(_screen, nullptr)) {
        screen->releaseLock(this);
    }
}

}

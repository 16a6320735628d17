#pragma once

#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline ui {

/// Tells the player that progress was not saved for lack of space.
class WMemoryMessageBox final : public ClassicInfoMessageBox {
public:
    /// Has one shown as soon as that can be done, unless one is already up or on its way.
    static void request();

    WMemoryMessageBox();
};

}

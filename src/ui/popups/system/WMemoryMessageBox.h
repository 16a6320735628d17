#pragma once

#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline ui {

/// Tells the player that progress was not saved, for lack of space or another fault, or that it was saved and waits for
/// the disk to keep it safe.
class WMemoryMessageBox final : public ClassicInfoMessageBox {
public:
    enum class Cause {
        /// A write failed for lack of space.
        NoSpace,
        /// A write failed for another fault of the disk, or because nothing can be saved.
        NotSaved,
        /// The writes succeed, and do not become durable: another program holds the file, or the disk is slow.
        Stalled,
    };

    /// Has one shown as soon as that can be done, unless one is already up or on its way.
    static void request(Cause cause = Cause::NoSpace);

    explicit WMemoryMessageBox(Cause cause = Cause::NoSpace);
};

}

#pragma once

#include "platform/storage/Storage.h"
#include "ui/popups/ClassicInfoMessageBox.h"

#include <optional>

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
        /// The writes succeed, and the disk refuses to make them durable.
        SyncsRefused,
        /// At the start: nothing can be saved in this run, in the folder or file of the obstacle, for its cause.
        SavesNothing,
        /// At the start: nothing can be saved until the disk has room.
        NoRoomYet,
        /// At the start: the disk is full, and what was saved last cannot be read yet, so nothing is saved over it.
        ProgressHidden,
    };

    /// Has one shown as soon as that can be done, unless one is already up or on its way. The obstacle is that of a
    /// run that saves nothing.
    static void request(Cause cause = Cause::NoSpace, const std::optional<SavingObstacle>& obstacle = std::nullopt);

    explicit WMemoryMessageBox(Cause cause = Cause::NoSpace,
                               const std::optional<SavingObstacle>& obstacle = std::nullopt);
};

}

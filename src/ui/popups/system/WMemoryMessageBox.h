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
        /// At the start: nothing can be saved in this run, in the folder given, for the reason given.
        SavesNothing,
        /// At the start: nothing can be saved until the disk has room.
        NoRoomYet,
    };

    /// Has one shown as soon as that can be done, unless one is already up or on its way. The folder and the reason
    /// are those of a run that saves nothing.
    static void request(Cause cause = Cause::NoSpace, const std::string& folder = {}, const std::string& reason = {});

    explicit WMemoryMessageBox(Cause cause = Cause::NoSpace, const std::string& folder = {},
                               const std::string& reason = {});
};

}

/*
 * Sets up the process and hands control to runInWindow, which receives the launch function and the
 * notice builders as callbacks.
 */
#include "app/launch/Launch.h"
#include "app/launch/LaunchNotices.h"
#include "platform/core/ProcessGuards.h"
#include "platform/host/CommandLine.h"
#include "platform/host/Host.h"

int main(int argc, char** argv) {
    quarrow::guardTheProcess();
    quarrow::CommandLine commandLine("quarrow", quarrow::CommandLine::playerDefaults(), /*needsDataDir=*/true);
    // The program's own name is skipped. A value from parse means that the program ends here, with
    // the result of print as its exit code.
    if (const auto exit = commandLine.parse({argv + 1, argv + argc})) {
        return exit->print();
    }
    quarrow::forgetHiddenVideoDriver();
    // The obstacle notice is the variant for use before the window opens, which lets go of the
    // saved game first.
    return quarrow::runInWindow(commandLine.options(), {.launch = quarrow::launchApplication,
                                                        .damagedSaveNotice = quarrow::damagedSaveNotice,
                                                        .strayJournalNotice = quarrow::strayJournalNotice,
                                                        .noSaveNotice = quarrow::noSaveNotice,
                                                        .folderInUseNotice = quarrow::folderInUseNotice,
                                                        .obstacleNotice = quarrow::obstacleNoticeBeforeTheWindow});
}

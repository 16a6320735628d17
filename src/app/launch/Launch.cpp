/*
 * Registers the built-in fonts, puts the MobilePreloader on the stage and then passes the launch
 * link to Lifecycle.
 */
#include "app/launch/Launch.h"

#include "app/launch/MobilePreloader.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Runtime.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/ClassicStage.h"
#include "ui/resources/Builtins.h"

namespace quarrow::inline app {

void launchApplication() {
    registerBuiltinFonts();
    ClassicStage::instance().addChild(&Runtime::get<MobilePreloader>());

    const std::string& link = LaunchOptions::current().link;
    // Without a link the argument list is empty, rather than holding one empty string.
    Lifecycle::instance().invoke(link.empty() ? Lifecycle::Arguments{} : Lifecycle::Arguments{link});
}

}

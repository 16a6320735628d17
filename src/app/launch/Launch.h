#pragma once

namespace quarrow::inline app {

/// Puts the launcher on the stage of the current Runtime. Everything else follows from its first frame.
void launchApplication();

}

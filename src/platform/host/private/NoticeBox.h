#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarrow::inline platform {

/// Shows a warning box with an OK button and waits until the player closes it. The box lives in a process of its own
/// that holds none of the game's files, the data folder's lock among them, and that ends with the game however the
/// game ends, so that nothing outlives the game. Gives the reason when the box could not show.
std::optional<std::string> showNoticeBox(const std::string& title, const std::string& text);

/// The text as the box shows it: the system's box sets each line on one line however long, so longer ones are broken
/// between words. A word longer than a line (a path) stays whole.
std::string noticeLines(std::string_view text);

}

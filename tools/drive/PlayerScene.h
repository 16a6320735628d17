#pragma once

#include "domain/progress/ProgressController.h"
#include "platform/core/Geometry.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/inject/Context.h"
#include "ui/screens/ScreenController.h"

#include <string>
#include <string_view>
#include <vector>

namespace quarrow::inline features {
class MapScreen;
}

/// What the driven player reads of the running game: its beans, its screens and where things stand on them.
namespace quarrow::inline drive::scene {

/// How long a player waits between two looks when nothing asks for a move.
inline constexpr double WAIT_MS = 250;
/// How long a player reads a popup or lets a screen settle before answering it.
inline constexpr double READ_MS = 1500;

/// A caption as a button of the current language shows it.
std::string shownAs(std::string_view way);
/// Throws DriveError when the game is not running.
Ref<Context> context();
Ref<ProgressController> progress();
int livesLeft();
bool isPhone();
/// A grid screen of either layout is on show.
bool onGrid();
/// A grid has started and is neither won nor lost yet.
bool gridInPlay();
/// The centre of the object's box in the reference frame.
Point referenceCenter(DisplayObject& object);
/// Where the pin of that step of the map stands, in the reference frame.
Point pinCenter(MapScreen& map, int level);
/// "[a, b]".
std::string describe(const std::vector<std::string>& names);

template <class T>
Ref<T> screenOf() {
    const Ref<ScreenController> screens = ScreenController::current();
    return screens ? screens->getScreenOfType<T>() : nullptr;
}

/// Every T below the object, outermost first, not looking inside a T.
template <class T>
void collect(const Ref<DisplayObject>& object, std::vector<Ref<T>>& found) {
    if (const auto match = object.as<T>()) {
        found.push_back(match);
    } else if (const auto sprite = object.as<Sprite>()) {
        for (const Ref<DisplayObject>& child : sprite->children()) {
            collect(child, found);
        }
    }
}

}

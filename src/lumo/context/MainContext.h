#pragma once

#include "platform/core/Callback.h"
#include "platform/render/DrawModes.h"

#include <optional>
#include <string>

namespace quarrow::inline platform {
class EventDispatcher;
class Sprite;
}

namespace quarrow::inline lumo {

/// What the main object shares with the layers below it. The main object fills it in.
struct MainContext {
    static MainContext& instance();

    /// The locale in force, such as "fr_FR": the one chosen in this run, else the web page's, else the stored one, else
    /// the device's.
    static std::string localeCode();

    /// The root of every popup queue, on the classic layer.
    Ref<Sprite> mbRoot;
    /// The smoothing of new GPU images.
    Smoothing SMOOTHING_TYPE = Smoothing::None;
    /// The web edition's launch parameter "lang".
    std::optional<std::string> launchLang;
    /// Called by a screen whose first display is ready, with its dispatcher. Set only while there is a splash to end.
    Callback<const Ref<EventDispatcher>&> hideSplash;
};

}

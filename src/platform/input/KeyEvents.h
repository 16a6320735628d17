#pragma once

#include "platform/events/Event.h"

#include <string>

namespace quarrow::inline platform {

/// Key codes. Digits and letters have the codes of '0' to '9' and 'A' to 'Z'.
enum class Key {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Escape = 27,
    Space = 32,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    Equals = 187,
    /// The two keys of an Android device.
    Menu = 16777234,
    Back = 16777238,
};

struct KeyData {
    Key key = Key::Unknown;
    /// The character that the key types; 0 for one that types none.
    char32_t character = 0;

    /// The key that types a character.
    static KeyData typing(char32_t character);
};

/// These go to the object that has the focus, or to the classic stage, and bubble. Keys that no listener has stopped
/// then go to the GPU stage.
namespace KeyEvent {

inline constexpr EventType<KeyData> KEY_DOWN{"keyDown"};
inline constexpr EventType<KeyData> KEY_UP{"keyUp"};
/// Typed characters, in UTF-8, after their KEY_DOWN.
inline constexpr EventType<std::string> TEXT_INPUT{"textInput"};

}

namespace FocusEvent {

inline constexpr EventType<> FOCUS_IN{"focusIn"};
inline constexpr EventType<> FOCUS_OUT{"focusOut"};

}
}

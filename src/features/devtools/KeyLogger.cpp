/*
 * Collects typed characters in a buffer and runs the callback whose code the buffer ends with.
 * Released keys and text from appendToInput() both lead to testInput(), which lower-cases the
 * buffer, compares it with the registry and empties it after a match. Codes are lower-cased on
 * their way into the registry too, so letter case plays no part.
 */
#include "features/devtools/KeyLogger.h"

#include "platform/core/Log.h"
#include "platform/display/GpuStage.h"
#include "platform/locale/LetterCase.h"

namespace quarrow::inline features {
namespace {

bool clearsTheInput(Key key) {
    return key == Key::Backspace || key == Key::Enter || key == Key::Escape || key == Key::Space;
}

// Encodes one code point in one to four bytes: U+00E9 becomes C3 A9, and U+20AC becomes E2 82 AC.
std::string utf8(char32_t character) {
    std::string text;
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else if (character < 0x800) {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (character >> 18));
        text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
    return text;
}

}

void KeyLogger::construct() {
    GpuStage::instance().on(KeyEvent::KEY_UP, this, &KeyLogger::onKeyUp);
    Log::debug("activating keylogger");
}

// A code registered again takes the new callback in place of the old one.
void KeyLogger::registerMethod(const std::string& code, const Callback<>& callback) {
    _registry[toLowerCase(code)] = callback;
}

void KeyLogger::unregisterMethod(const std::string& code) {
    _registry.erase(toLowerCase(code));
}

bool KeyLogger::isMethodRegistered(const Callback<>& callback, const std::optional<std::string>& code) const {
    if (code) {
        const auto found = _registry.find(toLowerCase(*code));
        return found != _registry.end() && found->second == callback;
    }
    return std::ranges::any_of(_registry, [&](const auto& entry) { return entry.second == callback; });
}

void KeyLogger::onKeyUp(const KeyData& key) {
    if (clearsTheInput(key.key)) {
        resetInput();
        Log::debug(_buffer);
        return;
    }
    // A key that types nothing still counts, as the character of code 0.
    _buffer += utf8(key.character);
    testInput();
}

// The text is tested once, as a whole, so a code has to stand at its end.
void KeyLogger::appendToInput(const std::string& text) {
    _buffer += toLowerCase(text);
    testInput();
}

void KeyLogger::testInput() {
    Log::debug("keylogger " + _buffer);
    _buffer = toLowerCase(_buffer);
    // Walks a copy, since a callback may register or unregister codes while the loop runs. Codes
    // are tried in sorted order, and the first match ends the search.
    for (const auto& [code, callback] : std::map(_registry)) {
        const std::size_t first = _buffer.find(code);
        if (first != std::string::npos && first + code.size() == _buffer.size()) {
            // A code that throws leaves the input as it was.
            callback();
            resetInput();
            return;
        }
    }
    if (_buffer.size() > MAX_LENGTH) {
        resetInput();
    }
}

}

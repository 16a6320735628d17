#pragma once

#include "platform/core/Callback.h"
#include "platform/input/KeyEvents.h"

#include <map>
#include <optional>
#include <string>

namespace quarrow::inline features {

/// Runs a developer code the moment its last character is typed, anywhere in the game.
class KeyLogger final : public Object {
public:
    static constexpr std::size_t MAX_LENGTH = 100;

    void registerMethod(const std::string& code, const Callback<>& callback);
    void unregisterMethod(const std::string& code);
    /// With a code, whether that code runs the callback; without one, whether any does.
    bool isMethodRegistered(const Callback<>& callback, const std::optional<std::string>& code = {}) const;

    void appendToInput(const std::string& text);
    void resetInput() { _buffer.clear(); }
    const std::string& input() const { return _buffer; }

private:
    void construct() override;
    void onKeyUp(const KeyData& key);
    void testInput();

    std::string _buffer;
    std::map<std::string, Callback<>> _registry;
};

}

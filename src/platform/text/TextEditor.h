#pragma once

#include "platform/core/Object.h"

#include <string>

namespace quarrow::inline platform {

class TextField;
struct KeyData;
struct MouseData;

/// Edits the one line of a text field from presses and keys, for as long as it is not disposed of.
class TextEditor final : public Object {
public:
    explicit TextEditor(const Ref<TextField>& field) : _field(field) {}

    void dispose() override;

private:
    void construct() override;

    void press(const MouseData& mouse);
    void pressKey(const KeyData& key);
    void type(const std::string& typed);
    void replace(std::size_t begin, std::size_t end, const std::string& inserted);
    std::size_t caret() const;

    Weak<TextField> _field;
};

}

/*
 * Turns the field's mouse, key and focus events into caret moves and edits. Text and caret live in
 * the field, as UTF-8 and a byte offset, and the handlers read them afresh each time. Edits go
 * through replace, which sets the text, then the caret, and then sends CHANGE.
 */
#include "platform/text/TextEditor.h"

#include "platform/events/CommonEvents.h"
#include "platform/input/InputRouter.h"
#include "platform/input/MouseEvents.h"
#include "platform/text/TextField.h"

namespace quarrow::inline platform {
namespace {

bool continuesCharacter(std::string_view text, std::size_t offset) {
    return offset < text.size() && (text[offset] & 0xC0) == 0x80;
}

// Steps back one byte, then on over continuation bytes: behind a two-byte character, offset 2
// becomes 1 and then 0. Offset 0 stays.
std::size_t previousCharacter(std::string_view text, std::size_t offset) {
    while (offset > 0 && continuesCharacter(text, --offset)) {
    }
    return offset;
}

std::size_t nextCharacter(std::string_view text, std::size_t offset) {
    while (offset < text.size() && continuesCharacter(text, ++offset)) {
    }
    return offset;
}

}

void TextEditor::construct() {
    _field->on(MouseEvent::MOUSE_DOWN, this, &TextEditor::press);
    _field->on(KeyEvent::KEY_DOWN, this, &TextEditor::pressKey);
    _field->on(KeyEvent::TEXT_INPUT, this, &TextEditor::type);
    _field->on(FocusEvent::FOCUS_IN, this, [this] { _field->showCaret(caret()); });
    _field->on(FocusEvent::FOCUS_OUT, this, [this] { _field->showCaret(std::nullopt); });
}

void TextEditor::dispose() {
    // The reference is weak, so the field may be gone before its editor.
    if (_field) {
        _field->offAll(this);
        _field->showCaret(std::nullopt);
    }
    Object::dispose();
}

void TextEditor::press(const MouseData& mouse) {
    // Read before the focus changes, because showing the caret on FOCUS_IN can scroll the text
    // under the pointer.
    const std::size_t offset = _field->offsetAt(mouse.local);
    InputRouter::instance().setFocus(_field);
    _field->showCaret(offset);
}

void TextEditor::pressKey(const KeyData& key) {
    const std::string text = _field->text();
    switch (key.key) {
    case Key::Left:
        return _field->showCaret(previousCharacter(text, caret()));
    case Key::Right:
        return _field->showCaret(nextCharacter(text, caret()));
    case Key::Home:
        return _field->showCaret(0);
    case Key::End:
        return _field->showCaret(text.size());
    case Key::Backspace:
        return replace(previousCharacter(text, caret()), caret(), "");
    case Key::Delete:
        return replace(caret(), nextCharacter(text, caret()), "");
    default:
        return;
    }
}

void TextEditor::type(const std::string& typed) {
    std::string printable = typed;
    // Compared as unsigned, so that the bytes of longer UTF-8 characters, 0x80 and up, are kept.
    // Line breaks go, which keeps typed text on one line.
    std::erase_if(printable, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    replace(caret(), caret(), printable);
}

void TextEditor::replace(std::size_t begin, std::size_t end, const std::string& inserted) {
    // Backspace at the start and Delete at the end arrive here with nothing to do, and send no
    // CHANGE.
    if (begin == end && inserted.empty()) {
        return;
    }
    _field->setText(_field->text().replace(begin, end - begin, inserted));
    // Has to follow setText, which moves a visible caret to the end of a changed text.
    _field->showCaret(begin + inserted.size());
    _field->dispatch(CommonEvent::CHANGE);
}

std::size_t TextEditor::caret() const {
    return _field->_caret.value_or(_field->text().size());
}

}

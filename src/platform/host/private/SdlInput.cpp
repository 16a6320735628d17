/*
 * Translates SDL's mouse, touch and key events into calls on InputRouter, with positions in the
 * window's pixels. Mouse positions are converted by Window, while finger positions are scaled from
 * fractions of its size. Keys go through a table first and then a rule for characters; typed text
 * arrives as an event of its own. Only touches keep state between events: a finger's number lasts
 * from its press to its release.
 */
#include "platform/host/private/SdlInput.h"

#include "platform/input/InputRouter.h"
#include "platform/render/Window.h"

#include <algorithm>

namespace quarrow::inline platform {
namespace {

constexpr std::pair<SDL_Keycode, KeyData> SPECIAL_KEYS[]{
    {SDLK_ESCAPE, {Key::Back}},
    {SDLK_AC_BACK, {Key::Back}},
    {SDLK_F10, {Key::Menu}},
    {SDLK_BACKSPACE, {Key::Backspace, U'\b'}},
    {SDLK_TAB, {Key::Tab, U'\t'}},
    {SDLK_RETURN, {Key::Enter, U'\r'}},
    {SDLK_KP_ENTER, {Key::Enter, U'\r'}},
    {SDLK_LSHIFT, {Key::Shift}},
    {SDLK_RSHIFT, {Key::Shift}},
    {SDLK_LCTRL, {Key::Control}},
    {SDLK_RCTRL, {Key::Control}},
    {SDLK_END, {Key::End}},
    {SDLK_HOME, {Key::Home}},
    {SDLK_LEFT, {Key::Left}},
    {SDLK_UP, {Key::Up}},
    {SDLK_RIGHT, {Key::Right}},
    {SDLK_DOWN, {Key::Down}},
    {SDLK_DELETE, {Key::Delete}},
};

KeyData keyOf(const SDL_Keysym& symbol) {
    // The table comes first because the test below would drop most of these keys, and Delete,
    // whose code is 127, would pass it as a character.
    for (const auto& [code, key] : SPECIAL_KEYS) {
        if (code == symbol.sym) {
            return key;
        }
    }
    // Codes below the space are control characters, and those with the scancode bit, such as F1,
    // stand for keys without a character. Both give an empty KeyData, which is still passed on to
    // the router.
    if (symbol.sym < ' ' || (symbol.sym & SDLK_SCANCODE_MASK) != 0) {
        return {};
    }
    // The code names the key, not the text it types: with Shift, 'a' (97) becomes 'A' (65), but
    // '1' stays '1'.
    return KeyData::typing((symbol.mod & KMOD_SHIFT) != 0 ? SDL_toupper(symbol.sym) : symbol.sym);
}

Point inPixels(double x, double y) {
    return Window::instance().toPixels({x, y});
}

void handleButton(const SDL_MouseButtonEvent& event, Point position) {
    InputRouter& router = InputRouter::instance();
    const bool pressed = event.state == SDL_PRESSED;
    // Buttons other than left and right do nothing.
    if (event.button == SDL_BUTTON_LEFT) {
        pressed ? router.press(position) : router.release(position);
    } else if (event.button == SDL_BUTTON_RIGHT) {
        pressed ? router.rightPress(position) : router.rightRelease(position);
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    const KeyData key = keyOf(event.keysym);
    // A device's own keys do not repeat, and a held back key would rush through every screen.
    if (event.repeat != 0 && (key.key == Key::Back || key.key == Key::Menu)) {
        return;
    }
    event.state == SDL_PRESSED ? InputRouter::instance().keyDown(key) : InputRouter::instance().keyUp(key);
}

}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // SDL can also report a touch as a mouse event under this id. Fingers are handled by their
        // own events, so taking these too would count a touch twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            InputRouter::instance().move(inPixels(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            handleButton(event.button, inPixels(event.button.x, event.button.y));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Only a touch screen's fingers point at a place in the window; those on a trackpad are
        // left out.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            handleFinger(event.tfinger);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        InputRouter::instance().type(event.text.text);
        break;
    default:
        break;
    }
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& event) {
    InputRouter& router = InputRouter::instance();
    const Size pixelSize = Window::instance().sizeInPixels();
    // SDL gives a finger's place as a fraction of the window: 0.25 across a width of 800 is pixel
    // 200.
    const Point position{event.x * pixelSize.width, event.y * pixelSize.height};

    if (event.type == SDL_FINGERDOWN) {
        int number = 0;
        // Takes the lowest number not in use: with fingers 0 and 1 down, lifting 0 lets the next
        // finger be 0 while the other stays 1.
        while (std::ranges::any_of(_fingers, [&](const auto& finger) { return finger.second == number; })) {
            ++number;
        }
        _fingers[event.fingerId] = number;
        router.press(position, number);
    } else if (const auto finger = _fingers.find(event.fingerId); finger != _fingers.end()) {
        if (event.type == SDL_FINGERMOTION) {
            router.move(position, finger->second);
        } else {
            // Extracting the entry frees the number for the next finger before the router hears of
            // the release.
            router.release(position, _fingers.extract(finger).mapped());
        }
    }
}

}

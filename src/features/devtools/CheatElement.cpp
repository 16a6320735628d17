/*
 * Runs developer elements for the key logger and keeps the persistent ones in the local store
 * "cheat" under their codes. A typed code reaches cheatWithCoolDown(), which calls the subclass's
 * run(), sends "change" and refuses further runs until its timer ends. The persistent kinds read
 * their saved state in construct() and write it back when they run or change; without a store they
 * work unsaved.
 */
#include "features/devtools/CheatElement.h"

#include "lumo/context/SOManager.h"
#include "platform/core/Log.h"
#include "platform/locale/LetterCase.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline features {
namespace {

constexpr const char* STORE = "cheat";

}

CheatElement::CheatElement(std::string code, const std::string& description)
    : _code(std::move(code)), _description(description + "\n" + toUpperCase(_code)) {}

void CheatElement::registerKeyLogger(KeyLogger& keys) {
    // Made once and kept, since isRegisteredWith() asks the logger for this same callback.
    if (!_runner) {
        _runner = {this, &CheatElement::cheatWithCoolDown};
    }
    keys.registerMethod(_code, _runner);
}

void CheatElement::unregisterKeyLogger(KeyLogger& keys) {
    // Screens share codes, so an element must not remove the entry of another that has taken its
    // code since.
    if (isRegisteredWith(keys)) {
        keys.unregisterMethod(_code);
    }
}

bool CheatElement::isRegisteredWith(const KeyLogger& keys) const {
    return _runner && keys.isMethodRegistered(_runner, _code);
}

void CheatElement::cheatWithCoolDown() {
    if (_coolDown) {
        Log::debug("Cheat code [ " + _code + " ] rejected because of cooldown!");
        return;
    }
    run();
    dispatch(CHANGE);
    _coolDown = OneShotTimer::after(CALL_DELAY, {this, [this] { _coolDown = nullptr; }});
}

void CheatSwitch::run() {
    _activated ? _desactivate() : _activate();
    _activated = !_activated;
}

void CheatPersistantSwitch::construct() {
    CheatSwitch::construct();
    if (const Ref<LocalStore> store = SOManager::getLocal(STORE); store && store->get(code()) == Json(true)) {
        run();
    }
}

void CheatPersistantSwitch::run() {
    CheatSwitch::run();
    if (const Ref<LocalStore> store = SOManager::getLocal(STORE)) {
        store->set(code(), onCheck());
        SOManager::flush(store);
    }
}

void CheatSpinner::change(double value) {
    if (value != _value) {
        _value = value;
        _onChange(value);
    }
}

void CheatPersistantSpinner::construct() {
    CheatSpinner::construct();
    if (const Ref<LocalStore> store = SOManager::getLocal(STORE); store && store->get(code()).is_number()) {
        // Not through change(), which would skip the callback when the saved number equals the
        // starting one.
        _value = store->get(code()).get<double>();
        _onChange(_value);
    }
}

void CheatPersistantSpinner::change(double value) {
    CheatSpinner::change(value);
    if (const Ref<LocalStore> store = SOManager::getLocal(STORE)) {
        store->set(code(), _value);
        SOManager::flush(store);
    }
}

}

/*
 * Runs a configuration's single read and guards access around it. init() raises flags before the
 * subclass's readConfig() runs, and checkInit() tests them for each guarded value.
 */
#include "lumo/context/BaseConfig.h"

#include "lumo/context/ObjectConfigSource.h"
#include "lumo/errors/BaseError.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline lumo {

void BaseConfig::init(const IConfigSource& source) {
    if (_ignoreFurtherInit) {
        return;
    }
    if (_inited) {
        throwConfigError("init() already called");
    }
    // Both flags go up before the read, so even a read that throws counts as the one init(), and a
    // second attempt throws ConfigError.
    _inited = _inInit = true;
    try {
        readConfig(source);
    } catch (...) {
        _inInit = false;
        throw;
    }
    _inInit = false;
}

void BaseConfig::init() {
    init(ObjectConfigSource(Json::object()));
}

void BaseConfig::overridingInit(const IConfigSource& source) {
    init(source);
    // Reached only when init() returns normally.
    _ignoreFurtherInit = true;
}

void BaseConfig::checkInit(bool allowAccessInInit) const {
    if (!_inited) {
        throwConfigError("tried to access a property of config, but its init() method has not been called yet");
    }
    if (_inInit && !allowAccessInInit) {
        throwConfigError("tried to access a property of config while in the call to its init() method");
    }
}

void BaseConfig::throwConfigError(std::string message) {
    throw ConfigError(std::move(message));
}

}

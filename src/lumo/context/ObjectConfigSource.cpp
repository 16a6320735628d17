/*
 * Answers typed questions about a JSON record, with conversion, defaults and warnings. Each value
 * getter goes through read(), which finds the field or its fallback, and then converts or passes
 * on what comes back. A value of the wrong type leads at most to a warning from checkType(); it is
 * still returned. The record is copied at construction and does not change afterwards, which lets
 * getArray() and getJsonObject() return references into it.
 */
#include "lumo/context/ObjectConfigSource.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace quarrow::inline lumo {
namespace {

constexpr std::string_view BOOLEAN = "Boolean";
constexpr std::string_view UNSIGNED = "uint";
constexpr std::string_view SIGNED = "int";
constexpr std::string_view NUMBER = "Number";
constexpr std::string_view STRING = "String";
constexpr std::string_view TEXT_LIST = "Vector.<String>";
constexpr std::string_view ARRAY = "Array";
constexpr std::string_view OBJECT = "Object";

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view SECRET_KEYS[] = {"access_token", "signed_request"};

const Json& builtInDefaults() {
    // Static, because read() returns references into it that must outlive the call.
    static const Json DEFAULTS{{BOOLEAN, false},       {UNSIGNED, 0},
                               {SIGNED, -1},           {NUMBER, NOT_A_NUMBER},
                               {STRING, ""},           {TEXT_LIST, Json::array()},
                               {ARRAY, Json::array()}, {OBJECT, Json::object()}};
    return DEFAULTS;
}

// A whole number within the signed 32-bit range is an int, and other numbers are a Number: 3 is an
// int, 2.5 and 3000000000 are not. Null counts as an Object.
std::string_view typeOf(const Json& value) {
    if (value.is_number()) {
        return toInt32(value.get<double>()) == value.get<double>() ? SIGNED : NUMBER;
    }
    if (value.is_string()) {
        return STRING;
    }
    if (value.is_boolean()) {
        return BOOLEAN;
    }
    return value.is_array() ? ARRAY : OBJECT;
}

// Works on its own copy and goes down through nested objects and arrays, so a secret is masked at
// any depth while the record itself keeps it.
Json withoutSecrets(Json value) {
    if (value.is_structured()) {
        for (const auto& field : value.items()) {
            const bool secret = std::ranges::count(SECRET_KEYS, field.key()) > 0;
            field.value() = secret ? Json("***") : withoutSecrets(std::move(field.value()));
        }
    }
    return value;
}

}

ObjectConfigSource::ObjectConfigSource(const Json& record, ConfigSourceOptions options)
    : _record(std::make_shared<const Json>(record)), _options(std::move(options)) {
    // Decided once, here: turning the cheat switch on later does not start type warnings in a
    // source that already exists.
    _options.strictTypeCheck = _options.strictTypeCheck && settingsContext().G_IS_CHEAT_ENABLED;
}

bool ObjectConfigSource::getBoolean(std::string_view key, bool mandatory) const {
    return json::truthy(read(key, mandatory, BOOLEAN));
}

std::uint32_t ObjectConfigSource::getUnsigned(std::string_view key, bool mandatory) const {
    return toUint32(json::number(read(key, mandatory, UNSIGNED)).value_or(0));
}

int ObjectConfigSource::getSigned(std::string_view key, bool mandatory) const {
    return json::integer(read(key, mandatory, SIGNED)).value_or(0);
}

double ObjectConfigSource::getNumber(std::string_view key, bool mandatory) const {
    return json::number(read(key, mandatory, NUMBER)).value_or(NOT_A_NUMBER);
}

std::optional<std::string> ObjectConfigSource::getString(std::string_view key, bool mandatory) const {
    return json::text(read(key, mandatory, STRING));
}

std::vector<std::string> ObjectConfigSource::getFacebookIds(std::string_view key, bool mandatory) const {
    std::vector<std::string> ids;
    // A null has no elements and gives an empty list, while a lone text gives a list of one. An
    // element without text becomes an empty text, which keeps the positions.
    for (const Json& id : read(key, mandatory, TEXT_LIST)) {
        ids.push_back(json::text(id).value_or(""));
    }
    return ids;
}

const Json& ObjectConfigSource::getArray(std::string_view key, bool mandatory) const {
    return read(key, mandatory, ARRAY);
}

const Json& ObjectConfigSource::getJsonObject(std::string_view key, bool mandatory) const {
    return read(key, mandatory, OBJECT);
}

bool ObjectConfigSource::hasKey(std::string_view key) const {
    return _record->contains(key);
}

std::vector<std::string> ObjectConfigSource::getAllKeys() const {
    std::vector<std::string> keys;
    for (const auto& field : _record->items()) {
        keys.push_back(field.key());
    }
    return keys;
}

const Json& ObjectConfigSource::read(std::string_view key, bool mandatory, std::string_view type) const {
    // A key whose value is null is present, so it gets neither the missing-key warning nor a
    // default.
    if (hasKey(key)) {
        checkType(key, type);
        return json::field(*_record, key);
    }
    if (mandatory && !_options.dropStrictCheck) {
        warning(fmt::format("Missing key [{}] in object {}", key, json::write(withoutSecrets(*_record))));
    }
    if (_options.useDefaultValue) {
        // Custom defaults replace the whole built-in table, so a type they leave out does not fall
        // back to it.
        return json::field(_options.defaults ? *_options.defaults : builtInDefaults(), type);
    }
    return json::field(*_record, key);
}

void ObjectConfigSource::checkType(std::string_view key, std::string_view type) const {
    const std::string_view found = typeOf(json::field(*_record, key));
    // A request for an int that finds 2.5 warns, while requests for an array or an object are
    // exempt.
    if (_options.strictTypeCheck && !_options.dropStrictCheck && type != ARRAY && type != OBJECT && found != type) {
        warning(fmt::format("Type mismatch, expected [ {} ], got [ {}] on key  [ {} ] in Object - {}", type, found, key,
                            json::write(withoutSecrets(*_record))));
    }
}

}

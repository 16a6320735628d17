/*
 * Reads a value of any kind in the form that a caller needs, mostly by way of `text`, and looks
 * names up through nested scopes. Number parsing, truth and error messages all build on that text,
 * while `fingerprint` walks rows and tables in full. Row and table pointers must not be null,
 * since reading them dereferences them.
 */
#include "pack/source/Value.h"

#include "pack/source/Node.h"

#include <fmt/format.h>

#include <ranges>

namespace quarrow::pack {

std::optional<double> Value::asNumber() const {
    if (const auto* number = std::get_if<double>(&_data)) {
        return *number;
    }
    // A row counts as a number if its id parses as one; a table never does, even with a single
    // row.
    return table() ? std::nullopt : parseNumber(text());
}

double Value::number() const {
    if (const auto number = asNumber()) {
        return *number;
    }
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text()));
}

std::string Value::text() const {
    if (const auto* number = std::get_if<double>(&_data)) {
        return numberText(*number);
    }
    if (const auto* row = std::get_if<std::shared_ptr<const Row>>(&_data)) {
        return (*row)->id;
    }
    if (const auto* text = std::get_if<std::string>(&_data)) {
        return *text;
    }
    std::string ids;
    for (const auto& row : *table()) {
        ids += (ids.empty() ? "" : " ") + row->id;
    }
    return ids;
}

bool Value::truth() const {
    const std::string written = text();
    return !written.empty() && !isAmong(written, "0 no false");
}

const Table* Value::table() const {
    const auto* table = std::get_if<std::shared_ptr<const Table>>(&_data);
    return table ? table->get() : nullptr;
}

Value Value::member(const std::string& name) const {
    // A row without the field falls through to the throw, as `table` gives null for it.
    if (const auto* row = std::get_if<std::shared_ptr<const Row>>(&_data); row && (*row)->fields.contains(name)) {
        return (*row)->fields.at(name);
    }
    if (const Table* rows = table()) {
        for (const auto& row : *rows) {
            if (row->id == name) {
                return row;
            }
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" has no member {}", text(), name));
}

std::string Value::fingerprint() const {
    if (const auto* number = std::get_if<double>(&_data)) {
        return fmt::format("{}\1", *number);
    }
    // '\1' ends a value and '\2' a name, which keeps neighbouring parts apart. The recursion ends
    // only if no row reaches itself through its fields.
    std::string all = text() + '\1';
    if (const auto* row = std::get_if<std::shared_ptr<const Row>>(&_data)) {
        for (const auto& [name, value] : (*row)->fields) {
            all += name + '\2' + value.fingerprint();
        }
    }
    if (const Table* rows = table()) {
        for (const auto& row : *rows) {
            all += Value(row).fingerprint();
        }
    }
    return all;
}

std::string Scope::fingerprint() const {
    std::string all;
    for (const auto& [name, value] : _values) {
        all += name + '\2' + value.fingerprint();
    }
    return all;
}

const Value* Scope::find(std::string_view name) const {
    // The latest binding of a name hides earlier ones. The pointer found leads into `_values`, so
    // a later `bind` on that scope can invalidate it.
    for (const auto& [key, value] : std::views::reverse(_values)) {
        if (key == name) {
            return &value;
        }
    }
    return _outer ? _outer->find(name) : nullptr;
}

}

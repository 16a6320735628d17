#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quarrow::pack {

struct Row;
using Table = std::vector<std::shared_ptr<const Row>>;

/// What an expression gives: a number, a text, a table or one of its rows. A text of digits counts as a number.
class Value {
public:
    Value() = default;
    Value(double number) : _data(number) {}
    Value(int number) : _data(static_cast<double>(number)) {}
    Value(std::string text) : _data(std::move(text)) {}
    Value(std::shared_ptr<const Row> row) : _data(std::move(row)) {}
    Value(std::shared_ptr<const Table> table) : _data(std::move(table)) {}

    std::optional<double> asNumber() const;
    double number() const;
    /// A row reads as its id.
    std::string text() const;
    /// False for 0, "", "no" and "false".
    bool truth() const;
    const Table* table() const;

    /// A row's field, or a table's row, by name.
    Value member(const std::string& name) const;

    /// Like `text`, but exact, and with all the fields of rows.
    std::string fingerprint() const;

private:
    std::variant<double, std::string, std::shared_ptr<const Row>, std::shared_ptr<const Table>> _data;
};

struct Row {
    std::string id;
    std::map<std::string, Value> fields;
};

/// The names that an expression can see: its own, and those of the scopes around it.
class Scope {
public:
    Scope() = default;
    explicit Scope(const Scope* outer) : _outer(outer) {}

    void bind(std::string name, Value value) { _values.emplace_back(std::move(name), std::move(value)); }
    const Value* find(std::string_view name) const;

    /// Of its own names and values.
    std::string fingerprint() const;

private:
    const Scope* _outer = nullptr;
    std::vector<std::pair<std::string, Value>> _values;
};

}

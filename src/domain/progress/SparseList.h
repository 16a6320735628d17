#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <vector>

namespace quarrow::inline domain {

/// Integers by index, in which an index that was never set is absent rather than 0. A hole is stored as null.
class SparseList {
public:
    /// The elements of a list or the values of a record; whatever is not a number becomes a hole.
    [[nodiscard]] static SparseList fromObject(const Json& values);
    [[nodiscard]] Json toObject() const;

    /// The highest index set, plus 1.
    [[nodiscard]] int size() const { return static_cast<int>(_values.size()); }
    [[nodiscard]] std::optional<int> at(int index) const;
    [[nodiscard]] bool has(int index) const { return at(index).has_value(); }

    /// Throws for a negative index.
    void set(int index, int value);
    void fillGaps(int value);
    /// Drops every entry from `size` on.
    void cutTo(int size);
    void clampTo(int lowest, int highest);

    enum class Keep { Lower, Higher };
    void merge(const SparseList& other, Keep keep);

private:
    std::vector<std::optional<int>> _values;
};

}

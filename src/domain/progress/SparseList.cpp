/*
 * Stores integers in a vector of optionals, so that a missing entry stays distinct from 0 through
 * reading, changing, merging and writing. The vector grows through set, which merge also uses, and
 * shrinks only through cutTo.
 */
#include "domain/progress/SparseList.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quarrow::inline domain {

SparseList SparseList::fromObject(const Json& values) {
    SparseList list;
    // Any other kind of value gives an empty list rather than an error.
    if (values.is_structured()) {
        for (const Json& value : values) {
            list._values.push_back(json::integer(value));
        }
    }
    return list;
}

Json SparseList::toObject() const {
    Json list = Json::array();
    for (const std::optional<int>& value : _values) {
        list.push_back(value ? Json(*value) : Json());
    }
    return list;
}

std::optional<int> SparseList::at(int index) const {
    return index >= 0 && index < size() ? _values[static_cast<std::size_t>(index)] : std::nullopt;
}

void SparseList::set(int index, int value) {
    if (index < 0) {
        throw std::out_of_range("A list has no negative indexes");
    }
    const auto position = static_cast<std::size_t>(index);
    // The maximum keeps a low index from shortening the list. With 5 entries, setting index 2
    // leaves the size at 5, while setting index 7 makes it 8, with holes at 5 and 6.
    _values.resize(std::max(_values.size(), position + 1));
    _values[position] = value;
}

void SparseList::fillGaps(int value) {
    std::ranges::replace(_values, std::optional<int>(), std::optional(value));
}

void SparseList::cutTo(int size) {
    if (size < this->size()) {
        // A negative size empties the list.
        _values.resize(static_cast<std::size_t>(std::max(size, 0)));
    }
}

void SparseList::clampTo(int lowest, int highest) {
    for (std::optional<int>& value : _values) {
        // Holes stay holes; they are not raised to the lowest value.
        if (value) {
            value = std::clamp(*value, lowest, highest);
        }
    }
}

void SparseList::merge(const SparseList& other, Keep keep) {
    for (int index = 0; index < other.size(); ++index) {
        if (const std::optional<int> theirs = other.at(index)) {
            // A hole on this side takes the other value as it is, and a hole on the other side
            // leaves this one alone. Keeping the lower of [3, hole] and [5, 2, 4] gives [3, 2, 4].
            const int ours = at(index).value_or(*theirs);
            set(index, keep == Keep::Lower ? std::min(ours, *theirs) : std::max(ours, *theirs));
        }
    }
}

}

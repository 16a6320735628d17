#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <optional>
#include <string>

namespace quarrow::inline domain {
class DataSession;
}

namespace quarrow::inline features {

/// A wrong square that a grid lesson explains: its message and the direction of the line that tells why.
struct Mistake {
    static constexpr std::string_view NONE = "";
    static constexpr std::string_view VERTICAL = "V";
    static constexpr std::string_view HORIZONTAL = "H";
    static constexpr std::string_view BOTH = "B";
    static constexpr std::string_view ANY = "A";

    /// A message id, translated when shown.
    std::string message;
    std::string direction;
    std::optional<Point> position;
};

/// One explained mistake of a grid script; the content defines the cases.
class IMistakeCase : public Object {
public:
    /// The mistake for the cell at (column x, row y) of the grid in play, if the case applies to it.
    virtual std::optional<Mistake> test(int x, int y, const DataSession& session) = 0;
    /// The case lists the cells it applies to.
    virtual bool isContextual() const = 0;
};

}

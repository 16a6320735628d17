#pragma once

#include "pack/source/Node.h"

#include <nlohmann/json_fwd.hpp>

/// From the attributes of a symbol's elements to the fields of the same names in docs/formats.md.
namespace quarrow::pack::symbol {

/// Whether the element is a keyframe or a filter, which belong to the child that they are written in.
bool isDecoration(const Node& element);

/// The fields of a symbol, other than its children.
nlohmann::json timelineOf(const Node& element);

/// The fields that any child has: name, placement, filters and keyframes.
nlohmann::json placementOf(const Node& child);

nlohmann::json textOf(const Node& child);
nlohmann::json shapeOf(const Node& child);

}

#pragma once

#include "pack/source/Value.h"

namespace quarrow::pack {

/// Works out an expression such as "state == 'down' ? darker(gold, 0.2) : gold".
Value evaluate(std::string_view expression, const Scope& scope);

/// Fills in every "{expression}" of a text, leaving "%{name}" to the game. A text that is nothing but one expression
/// gives that value itself, so rows and tables can be handed on.
Value interpolate(std::string_view text, const Scope& scope);

}

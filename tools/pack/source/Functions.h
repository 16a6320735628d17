#pragma once

#include "pack/source/Value.h"

namespace quarrow::pack {

/// Calls one of the functions that docs/content.md lists for expressions.
Value callFunction(const std::string& name, const std::vector<Value>& arguments);

}

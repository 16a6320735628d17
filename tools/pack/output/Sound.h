#pragma once

#include "pack/base/Recipe.h"
#include "pack/source/Node.h"

namespace quarrow::pack {

/// The MP3 file of a `<sound>`: its `<notes>`, `<score>` and `<synth>` layers, mixed and brought to its level.
RecipePtr soundRecipe(const Node& sound);

}

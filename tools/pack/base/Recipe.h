#pragma once

#include "pack/base/Cache.h"
#include "pack/base/SourceError.h"

#include <map>

namespace quarrow::pack {

struct Recipe;
using RecipePtr = std::shared_ptr<const Recipe>;

/// How to make some bytes from the results of other recipes. Equal hashes promise equal results.
struct Recipe {
    using Make = std::function<Bytes(const std::vector<Bytes>& inputs)>;

    Hash hash;
    std::vector<RecipePtr> inputs;
    Make make;
    /// Whether the result is worth a place in the cache.
    bool costly = true;
};

/// A recipe whose results are cached. `key` must say everything that `make` depends on besides its inputs, including
/// a version of `make` itself, to be raised whenever that starts to give other bytes.
RecipePtr costlyRecipe(std::string_view key, std::vector<RecipePtr> inputs, Recipe::Make make);

/// A recipe that merely rearranges its inputs, and is run again rather than cached.
RecipePtr cheapRecipe(std::string_view key, std::vector<RecipePtr> inputs, Recipe::Make make);

RecipePtr literal(Bytes bytes);

/// One piece of a recipe whose result is a bundle.
RecipePtr pieceOf(RecipePtr whole, std::size_t index);

/// The result of a recipe, cooking whatever the cache lacks.
Bytes cook(const Recipe& recipe, const Cache& cache);

/// Fills the cache, on all cores, with what these recipes need. `onProgress` gets the steps done and their total.
void cookAhead(const std::vector<RecipePtr>& recipes, const Cache& cache,
               const std::function<void(std::size_t, std::size_t)>& onProgress = {});

}

/*
 * Builds a graph of recipes and cooks it through the cache. A recipe's hash covers its key and the
 * hashes of its inputs, so a change anywhere below gives new hashes all the way up. cook works on
 * demand from the result down, while cookAhead first sorts the costly recipes into rounds and then
 * runs each round in parallel.
 */
#include "pack/base/Recipe.h"

#include "pack/base/Parallel.h"

#include <mutex>

namespace quarrow::pack {
namespace {

RecipePtr recipe(std::string_view key, std::vector<RecipePtr> inputs, Recipe::Make make, bool costly) {
    // The key is hashed first to give it a fixed length, so that its end cannot be confused with
    // the start of the input hashes. The order of the inputs counts.
    std::string identity = hashOf(key);
    for (const RecipePtr& input : inputs) {
        identity += input->hash;
    }
    return std::make_shared<Recipe>(Recipe{hashOf(identity), std::move(inputs), std::move(make), costly});
}

/// The costly recipes that the cache lacks, in rounds: each round needs only the ones before it.
class Schedule {
public:
    explicit Schedule(const Cache& cache) : _cache(cache) {}

    /// Gives the number of rounds after which the recipe's result is at hand.
    std::size_t add(const Recipe& recipe) {
        if (const auto known = _readyAfter.find(recipe.hash); known != _readyAfter.end()) {
            return known->second;
        }
        std::size_t round = 0;
        // A costly recipe that is already cached needs none of its inputs, so they are not visited
        // and it is ready after 0 rounds. A cheap one is ready as soon as its inputs are.
        if (!recipe.costly || !_cache.has(recipe.hash)) {
            for (const RecipePtr& input : recipe.inputs) {
                round = std::max(round, add(*input));
            }
            if (recipe.costly) {
                rounds.resize(std::max(rounds.size(), round + 1));
                // A costly recipe without inputs goes into rounds[0] and is ready after 1 round; a
                // costly one that uses it, even by way of a cheap one, goes into rounds[1] and is
                // ready after 2.
                rounds[round++].push_back(&recipe);
                ++total;
            }
        }
        return _readyAfter[recipe.hash] = round;
    }

    std::vector<std::vector<const Recipe*>> rounds;
    std::size_t total = 0;

private:
    const Cache& _cache;
    // Also keeps a recipe that several others share from being scheduled twice.
    std::map<Hash, std::size_t> _readyAfter;
};

}

RecipePtr costlyRecipe(std::string_view key, std::vector<RecipePtr> inputs, Recipe::Make make) {
    return recipe(key, std::move(inputs), std::move(make), true);
}

RecipePtr cheapRecipe(std::string_view key, std::vector<RecipePtr> inputs, Recipe::Make make) {
    return recipe(key, std::move(inputs), std::move(make), false);
}

RecipePtr literal(Bytes bytes) {
    // Must be worked out before the bytes are moved into the lambda below.
    const std::string key = "literal " + hashOf(bytes);
    return cheapRecipe(key, {}, [bytes = std::move(bytes)](const auto&) { return bytes; });
}

RecipePtr pieceOf(RecipePtr whole, std::size_t index) {
    // An index past the last piece throws when the recipe is cooked, not here.
    return cheapRecipe("piece " + std::to_string(index), {std::move(whole)},
                       [index](const auto& inputs) { return unbundle(inputs[0]).at(index); });
}

Bytes cook(const Recipe& recipe, const Cache& cache) {
    const auto make = [&] {
        std::vector<Bytes> inputs;
        inputs.reserve(recipe.inputs.size());
        for (const RecipePtr& input : recipe.inputs) {
            inputs.push_back(cook(*input, cache));
        }
        return recipe.make(inputs);
    };
    // On a hit make is not called, so the inputs are not cooked either. A cheap recipe cooks its
    // inputs at each call.
    return recipe.costly ? cache.get(recipe.hash, make) : make();
}

void cookAhead(const std::vector<RecipePtr>& recipes, const Cache& cache,
               const std::function<void(std::size_t, std::size_t)>& onProgress) {
    Schedule schedule(cache);
    for (const RecipePtr& wanted : recipes) {
        schedule.add(*wanted);
    }

    std::mutex reporting;
    std::size_t done = 0;
    for (const auto& round : schedule.rounds) {
        inParallel(round.size(), [&](std::size_t index) {
            cook(*round[index], cache);
            // Taken only after cooking, so the work stays parallel while the count and onProgress
            // are used by one thread at a time.
            const std::scoped_lock lock(reporting);
            if (onProgress) {
                onProgress(++done, schedule.total);
            }
        });
    }
}

}

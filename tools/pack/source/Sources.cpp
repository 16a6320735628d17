/*
 * Finds the content files, loads them, and expands their top-level elements into one list of
 * declarations. Loading and expanding run in parallel, but the step between them, which collects
 * parts and names, runs alone, so every part is known before any is used. Parts and tasks point
 * into the loaded files and scopes, which must therefore stay where they are. Folders and files
 * are also listed as watched.
 */
#include "pack/source/Sources.h"

#include "pack/base/Parallel.h"
#include "pack/source/Expander.h"

#include <algorithm>

namespace quarrow::pack {
namespace {

namespace fs = std::filesystem;

/// A top-level element to expand, and the names that it sees.
using Task = std::pair<const Node*, const Scope*>;

// Folders are listed even if they hold no content file yet. The order of a directory iterator is
// unspecified, so the caller has to sort the files.
void discover(const fs::path& directory, std::vector<fs::path>& files, std::vector<fs::path>& folders) {
    folders.push_back(directory);
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename();
        if (name.starts_with('.') || name == "node_modules") {
            continue;
        }
        if (entry.is_directory()) {
            discover(entry.path(), files, folders);
        } else if (name.ends_with(".art.xml")) {
            files.push_back(entry.path());
        }
    }
}

void definePart(const Node& element, const Scope& scope, bool inKit, Definitions& definitions) {
    const std::string& name = element.get("name");
    if (name.find('.') == std::string::npos) {
        element.fail("needs a name with its folder in front, like kit.button");
    }
    // The kit hash covers only the kit's files and the given names, so it could not tell when a
    // part from elsewhere had changed.
    if (element.flag("heavy") && !inKit) {
        element.fail("can only be heavy in the kit");
    }
    // emplace() leaves an existing part alone, so the error can say where the first one is.
    const auto [first, isNew] = definitions.parts.emplace(name, Part{&element, &scope, element.flag("heavy")});
    if (!isNew) {
        element.fail(name + " is already defined at " + first->second.definition->where.text());
    }
}

/// Takes the parts and names of all files, of which the kit's come first, and gives their other elements.
std::vector<Task> define(Definitions& definitions, std::size_t kitFiles, const Scope& given) {
    // Stays valid while scopes are added below, because a deque does not move its elements when it
    // grows at the end.
    Scope& kit = definitions.scopes.emplace_back(given);
    // Starting with the given names makes the hash change with them too.
    std::string kitText = given.fingerprint();
    std::vector<Task> tasks;
    for (std::size_t i = 0; i < definitions.files.size(); ++i) {
        const Node& file = definitions.files[i];
        const bool inKit = i < kitFiles;
        if (file.name != "content") {
            file.fail("should be <content>");
        }
        if (inKit) {
            kitText += file.fingerprint();
        }

        // All files of the kit share one scope, while each other file gets its own on top of it
        // and so cannot see its neighbours' names.
        Scope& scope = inKit ? kit : definitions.scopes.emplace_back(&kit);
        for (const Node& element : file.children) {
            if (element.name == "part") {
                definePart(element, scope, inKit, definitions);
            } else if (!Expander::define(element, scope)) {
                tasks.emplace_back(&element, &scope);
            }
        }
    }
    definitions.kitHash = hashOf(kitText);
    return tasks;
}

}

Sources Sources::load(const fs::path& contentDirectory, const Cache& cache, const Given& given) {
    Sources sources{{}, given.files};
    std::vector<fs::path> paths;
    discover(contentDirectory, paths, sources.watched);
    const auto inKit = [&](const fs::path& path) {
        // Compares the whole first folder, so "kit/a.art.xml" belongs to the kit but
        // "kitchen/a.art.xml" does not.
        return *path.lexically_relative(contentDirectory).begin() == "kit";
    };
    // The palette comes first of all, since the rest of the kit is written in its colours.
    std::ranges::sort(paths, {}, [&](const fs::path& path) {
        // False sorts before true, hence the negated tests. define() needs the kit's files in
        // front, and the path makes the order the same on every run.
        return std::tuple(!inKit(path), path.filename() != "palette.art.xml", path);
    });
    sources.watched.insert(sources.watched.end(), paths.begin(), paths.end());

    const auto definitions = std::make_shared<Definitions>();
    definitions->cache = cache;
    // Sized in advance, so each job writes only its own slot and no later growth moves nodes that
    // parts point to.
    definitions->files.resize(paths.size());
    inParallel(paths.size(), [&](std::size_t i) { definitions->files[i] = Node::load(paths[i]); });
    const auto tasks = define(*definitions, static_cast<std::size_t>(std::ranges::count_if(paths, inKit)), given.names);

    // One list per task keeps the declarations in source order, whichever task finishes first.
    std::vector<std::vector<Node>> expanded(tasks.size());
    // Each task has its own expander, because the stack of slots changes during expansion.
    inParallel(tasks.size(),
               [&](std::size_t i) { Expander(definitions).expand(*tasks[i].first, *tasks[i].second, expanded[i]); });
    for (auto& nodes : expanded) {
        std::ranges::move(nodes, std::back_inserter(sources.declarations));
    }
    return sources;
}

}

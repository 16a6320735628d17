#include "pack/source/Sources.h"

#include "pack/base/Parallel.h"
#include "pack/source/Expander.h"

#include <algorithm>
#include <deque>

namespace quarrow::pack {
namespace {

namespace fs = std::filesystem;

struct SourceFile {
    Node root;
    Scope* scope = nullptr;
};

void discover(const fs::path& directory, std::vector<fs::path>& files, std::vector<fs::path>& folders) {
    folders.push_back(directory);
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename();
        if (name.starts_with('.') || name == "node_modules")
            continue;
        if (entry.is_directory())
            discover(entry.path(), files, folders);
        else if (name.ends_with(".art.xml"))
            files.push_back(entry.path());
    }
}

/// Takes the file's parts and names, and lists its other elements as work to do.
void readDefinitions(const SourceFile& file, Parts& parts, std::vector<std::pair<const Node*, const Scope*>>& work) {
    if (file.root.name != "content")
        file.root.fail("should be <content>");
    for (const Node& element : file.root.children) {
        if (element.name == "part") {
            const std::string& name = element.get("name");
            if (name.find('.') == std::string::npos)
                element.fail("needs a name with its folder in front, like kit.button");
            if (const auto [first, isNew] = parts.emplace(name, Part{&element, file.scope}); !isNew)
                element.fail(name + " is already defined at " + first->second.definition->where.text());
        } else if (!Expander::define(element, *file.scope)) {
            work.emplace_back(&element, file.scope);
        }
    }
}

}

Sources Sources::load(const fs::path& contentDirectory) {
    Sources sources;
    std::vector<fs::path> paths;
    discover(contentDirectory, paths, sources.watched);
    const auto inKit = [&](const fs::path& path) {
        return *path.lexically_relative(contentDirectory).begin() == "kit";
    };
    // The palette comes first of all, since the rest of the kit is written in its colours.
    std::ranges::sort(paths, {}, [&](const fs::path& path) {
        return std::tuple(!inKit(path), path.filename() != "palette.art.xml", path);
    });
    sources.watched.insert(sources.watched.end(), paths.begin(), paths.end());

    std::vector<SourceFile> files(paths.size());
    inParallel(paths.size(), [&](std::size_t i) { files[i].root = Node::load(paths[i]); });

    Scope kit;
    std::deque<Scope> ownScopes;
    Parts parts;
    std::vector<std::pair<const Node*, const Scope*>> work;
    for (std::size_t i = 0; i < files.size(); ++i) {
        files[i].scope = inKit(paths[i]) ? &kit : &ownScopes.emplace_back(&kit);
        readDefinitions(files[i], parts, work);
    }

    std::vector<std::vector<Node>> expanded(work.size());
    inParallel(work.size(),
               [&](std::size_t i) { Expander(parts).expand(*work[i].first, *work[i].second, expanded[i]); });
    for (auto& nodes : expanded)
        std::ranges::move(nodes, std::back_inserter(sources.declarations));
    return sources;
}

}

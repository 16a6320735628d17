#pragma once

#include "pack/draw/Studio.h"

#include <deque>
#include <nlohmann/json.hpp>

namespace quarrow::pack {

/// A `.qlib` file, gathered from the `<symbol>`, `<picture>` and `<sound>` elements of every `<library>` that names it.
class AssetLibrary {
public:
    struct Picture {
        std::string name;
        std::string file;
        const Node* canvas = nullptr;
        Node::Size size;
        double density = 1;
    };

    /// `prefix` goes in front of every name, declared or referred to.
    explicit AssetLibrary(std::string prefix = {}) : _prefix(std::move(prefix)) {}

    /// Keeps a reference to the element. `file` is the source whose `<library>` it is in.
    void add(const Node& element, const std::string& file);

    /// Fails on a reference that leads nowhere and on a symbol that contains itself.
    RecipePtr recipe(const Studio& studio) const;

private:
    using Json = nlohmann::json;

    struct Reference {
        const Node* from;
        std::string kind;
        std::string target;
    };

    void claim(const std::string& name, const Node& element, const char* kind);
    void addPicture(const std::string& name, const Node& canvas);
    void addSymbol(const std::string& name, const Node& element);
    Json describeChild(const std::string& owner, std::size_t index, const Node& child);
    void checkReferences(const std::string& owner, std::vector<std::string>& path) const;

    std::string _prefix;
    std::string _file;
    std::map<std::string, std::pair<std::string, Location>> _kinds;
    std::vector<Picture> _pictures;
    std::map<std::string, RecipePtr> _sounds;
    Json _symbols = Json::object();
    /// By the symbol that makes them.
    std::multimap<std::string, Reference> _references;
    /// The drawings that are written inside symbols, without their keyframes and filters.
    std::deque<Node> _innerCanvases;
};

}

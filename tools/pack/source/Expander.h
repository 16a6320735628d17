#pragma once

#include "pack/base/Cache.h"
#include "pack/source/Node.h"
#include "pack/source/Value.h"

#include <deque>

namespace quarrow::pack {

/// A `<part>`: elements with parameters, used by writing its name as an element.
struct Part {
    const Node* definition = nullptr;
    /// What the part's body can see besides its parameters: the names of its own file and of the kit.
    const Scope* home = nullptr;
    /// A landscape has thousands of elements, so it is only expanded when it is new or has to be drawn.
    bool heavy = false;
};

/// What the sources define. It must not move, and is kept for as long as a heavy part may be unfolded.
struct Definitions {
    std::vector<Node> files;
    std::deque<Scope> scopes;
    std::map<std::string, Part> parts;
    /// Stands for everything that a part of the kit can depend on besides its arguments.
    Hash kitHash;
    Cache cache;
};

/// Carries out the loops, conditions, variables and parts of source elements, leaving plain ones.
class Expander {
public:
    explicit Expander(std::shared_ptr<const Definitions> definitions) : _definitions(std::move(definitions)) {}

    /// Binds the names of a `<let>` or a `<table>`. False for any other element.
    static bool define(const Node& element, Scope& scope);

    void expand(const Node& element, const Scope& scope, std::vector<Node>& out);

private:
    void repeat(const Node& element, std::string_view loops, const Scope& scope, std::vector<Node>& out);
    void expandOnce(const Node& element, const Scope& scope, std::vector<Node>& out);
    void expandChildren(const Node& element, const Scope& scope, std::vector<Node>& out);
    void copy(const Node& element, const Scope& scope, std::vector<Node>& out);
    void use(const Part& part, const Node& element, const Scope& scope, std::vector<Node>& out);
    void expandBody(const Part& part, const Scope& arguments, std::vector<Node> slot, std::vector<Node>& out);
    Node standIn(const Part& part, const Scope& arguments, const Location& where) const;

    std::shared_ptr<const Definitions> _definitions;
    /// For each part being used, innermost last, the children that its `<slot/>` stands for.
    std::vector<std::vector<Node>> _slots;
};

}

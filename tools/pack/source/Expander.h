#pragma once

#include "pack/source/Node.h"
#include "pack/source/Value.h"

#include <functional>

namespace quarrow::pack {

/// A `<part>`: elements with parameters, used by writing its name as an element.
struct Part {
    const Node* definition = nullptr;
    /// What the part's body can see besides its parameters: the names of its own file and of the kit.
    const Scope* home = nullptr;
};

using Parts = std::map<std::string, Part>;

/// Carries out the loops, conditions, variables and parts of source elements, leaving plain ones.
class Expander {
public:
    explicit Expander(const Parts& parts) : _parts(parts) {}

    /// Binds the names of a `<let>` or a `<table>`. False for any other element.
    static bool define(const Node& element, Scope& scope);

    void expand(const Node& element, const Scope& scope, std::vector<Node>& out);

private:
    void repeat(const Node& element, std::string_view loops, const Scope& scope, std::vector<Node>& out);
    void expandOnce(const Node& element, const Scope& scope, std::vector<Node>& out);
    void expandChildren(const Node& element, const Scope& scope, std::vector<Node>& out);
    void copy(const Node& element, const Scope& scope, std::vector<Node>& out);
    void use(const Part& part, const Node& element, const Scope& scope, std::vector<Node>& out);

    const Parts& _parts;
    /// For each part being used, innermost last, the children that its `<slot/>` stands for.
    std::vector<std::vector<Node>> _slots;
};

}

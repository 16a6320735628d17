/*
 * Expands a tree of source elements into plain ones: loops are repeated, conditions decided,
 * expressions replaced by their values, and uses of parts replaced by the part's body. Control
 * goes from the loop to the condition to the kind of element, and returns to the start for each
 * child. Names are looked up through a chain of scopes that live on the call stack, so a binding
 * ends with the element around it. A stack of slot contents tells a part's body what its user
 * wrote inside it. A heavy part used without content yields one node that can be unfolded later.
 */
#include "pack/source/Expander.h"

#include "pack/base/Bytes.h"
#include "pack/source/Expression.h"

#include <fmt/format.h>

namespace quarrow::pack {
namespace {

/// To be raised when the same sources start to expand differently.
constexpr int EXPANDER_VERSION = 1;
constexpr std::size_t DEEPEST_NESTING = 64;
constexpr double LONGEST_RANGE = 100'000;

/// What any use of a part may say besides its parameters. It goes on a group around the part.
constexpr std::string_view PLACEMENT = "x y scale rotate flip opacity clip tint grey shadow glow blur";

bool isControl(const std::string& attribute) {
    return attribute == "for" || attribute == "if";
}

// Each value is bound before the next is read, so an attribute can use those written before it.
void bindAttributes(const Node& element, Scope& scope) {
    for (const auto& [name, value] : element.attributes) {
        if (!isControl(name)) {
            scope.bind(name, interpolate(value, scope));
        }
    }
}

/// The other attributes of a `<table>` are what its rows have unless they say otherwise.
Value readTable(const Node& element, const Scope& scope) {
    auto table = std::make_shared<Table>();
    for (const Node& child : element.children) {
        auto row = std::make_shared<Row>();
        row->id = child.get("id");
        // The table's attributes go in first and the row's overwrite them: a table with
        // color="red" gives red to each row that sets no color. Faults are blamed on whichever of
        // the two the attribute stands in.
        for (const Node* source : {&element, &child}) {
            for (const auto& [name, value] : source->attributes) {
                row->fields[name] = blaming(source->where, [&] { return interpolate(value, scope); });
            }
        }
        table->push_back(std::move(row));
    }
    return std::shared_ptr<const Table>(table);
}

/// What follows "in": a table's name, a range "1..5", or words.
std::vector<Value> itemsOf(std::string_view list, const Scope& scope) {
    // A name may also stand for text, which is then read like a list written in place: a name
    // bound to "1..3" gives 1, 2 and 3.
    const Value* named = scope.find(list);
    const Value value = named ? *named : interpolate(list, scope);
    if (const Table* table = value.table()) {
        return {table->begin(), table->end()};
    }

    std::vector<Value> items;
    for (const std::string& word : split(value.text())) {
        // Words and ranges mix: "a 1..3 b" gives a, 1, 2, 3, b. Range items are numbers and the
        // other words stay as text.
        const auto dots = word.find("..");
        if (dots == std::string::npos) {
            items.emplace_back(word);
            continue;
        }
        const double first = Value(word.substr(0, dots)).number(), last = Value(word.substr(dots + 2)).number();
        // Checked before the loop, so that a mistyped bound fails instead of filling the memory.
        if (last - first > LONGEST_RANGE) {
            throw std::runtime_error("the range " + word + " is too long");
        }
        // Counts up by 1 from the first bound: 1.5..4 gives 1.5, 2.5 and 3.5, and 5..1 gives
        // nothing.
        for (double i = first; i <= last; ++i) {
            items.emplace_back(i);
        }
    }
    return items;
}

/// Binds one name to the item, or several to its colon-separated pieces.
void bindItem(const std::vector<std::string>& names, const Value& item, Scope& scope) {
    // A single name takes the item as it is, so a table row keeps its fields. Several names get
    // pieces of its text: "red:3" for two names binds red and 3.
    if (names.size() == 1) {
        return scope.bind(names[0], item);
    }
    const auto pieces = split(item.text(), ":");
    if (pieces.size() != names.size()) {
        throw std::runtime_error(fmt::format("\"{}\" does not have {} pieces", item.text(), names.size()));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        scope.bind(names[i], pieces[i]);
    }
}

}

// Returns whether the element is a definition, even if its condition was false and nothing was
// bound; otherwise the caller would copy it into the output. The names go into the caller's scope,
// where the siblings after it see them.
bool Expander::define(const Node& element, Scope& scope) {
    if (element.name != "let" && element.name != "table") {
        return false;
    }
    if (element.has("for")) {
        element.fail("cannot be repeated");
    }
    blaming(element.where, [&] {
        if (element.has("if") && !evaluate(element.get("if"), scope).truth()) {
            return;
        }
        if (element.name == "let") {
            bindAttributes(element, scope);
        } else {
            scope.bind(element.get("name"), readTable(element, scope));
        }
    });
    return true;
}

void Expander::expand(const Node& element, const Scope& scope, std::vector<Node>& out) {
    // The loop comes before the condition, so an if is decided anew for each turn and can use the
    // loop's names.
    const std::string* loops = element.find("for");
    blaming(element.where, [&] { loops ? repeat(element, *loops, scope, out) : expandOnce(element, scope, out); });
}

void Expander::repeat(const Node& element, std::string_view loops, const Scope& scope, std::vector<Node>& out) {
    constexpr std::string_view IN = " in ";
    // Only the first loop is run here, and the rest is passed on within each turn. "i in 1..3; j
    // in a b" thus gives six copies with j changing fastest, and an inner list can depend on i.
    const auto end = loops.find(';');
    const std::string_view loop = loops.substr(0, end);
    const auto in = loop.find(IN);
    if (in == std::string_view::npos) {
        element.fail(fmt::format("needs a loop like \"i in 1..3\", not \"{}\"", loop));
    }

    const auto names = split(loop.substr(0, in), " ,");
    double index = 0;
    for (const Value& item : itemsOf(loop.substr(in + IN.size()), scope)) {
        Scope turn(&scope);
        // Counts from 0 and starts again for each inner loop, whose index hides the outer one.
        turn.bind("index", index++);
        bindItem(names, item, turn);
        if (end == std::string_view::npos) {
            expandOnce(element, turn, out);
        } else {
            repeat(element, loops.substr(end + 1), turn, out);
        }
    }
}

void Expander::expandOnce(const Node& element, const Scope& scope, std::vector<Node>& out) {
    if (const std::string* condition = element.find("if"); condition && !evaluate(*condition, scope).truth()) {
        return;
    }

    // Adds names only: the children go straight to the output with no element around them.
    if (element.name == "with") {
        Scope inner(&scope);
        bindAttributes(element, inner);
        expandChildren(element, inner, out);
    } else if (element.name == "slot") {
        if (_slots.empty()) {
            element.fail("belongs inside a part");
        }
        // The content was expanded where the part was used, so it is copied as it is, and a part
        // with two slots gets it twice.
        out.insert(out.end(), _slots.back().begin(), _slots.back().end());
    } else if (element.name == "call") {
        // Goes back to expandOnce and not to expand: the copy still carries its for, which has
        // already been run and would otherwise repeat again.
        Node named = element;
        named.name = interpolate(element.get("part"), scope).text();
        std::erase_if(named.attributes, [](const auto& entry) { return entry.first == "part"; });
        expandOnce(named, scope, out);
    } else if (const auto part = _definitions->parts.find(element.name); part != _definitions->parts.end()) {
        use(part->second, element, scope, out);
    } else {
        copy(element, scope, out);
    }
}

void Expander::expandChildren(const Node& element, const Scope& scope, std::vector<Node>& out) {
    // A fresh scope keeps definitions among these children from reaching beyond the parent, while
    // later siblings still see them.
    Scope inner(&scope);
    for (const Node& child : element.children) {
        if (!define(child, inner)) {
            expand(child, inner, out);
        }
    }
}

void Expander::copy(const Node& element, const Scope& scope, std::vector<Node>& out) {
    Node plain{element.name, {}, {}, interpolate(element.text, scope).text(), element.where};
    for (const auto& [name, value] : element.attributes) {
        if (!isControl(name)) {
            plain.attributes.emplace_back(name, interpolate(value, scope).text());
        }
    }

    Scope inner(&scope);
    // Children see the size of the nearest element that has one as w and h. The element's own
    // attributes were read above, in the outer scope, so there w still means the size around it.
    if (const auto size = plain.size()) {
        inner.bind("w", size->width);
        inner.bind("h", size->height);
    }
    expandChildren(element, inner, plain.children);
    out.push_back(std::move(plain));
}

void Expander::use(const Part& part, const Node& element, const Scope& scope, std::vector<Node>& out) {
    // The stack grows by one for each part body being expanded, so a part that contains itself
    // fails here instead of using up the call stack.
    if (_slots.size() > DEEPEST_NESTING) {
        element.fail("uses itself without end");
    }

    // A default sees the parameters before it and the user's names, so that w="{w}" fills the drawing.
    Scope arguments(part.home), defaults(&scope);
    // The body does not see the user's names, only the part's home, so the size around the use has
    // to be handed over explicitly.
    for (const char* side : {"w", "h"}) {
        if (const Value* length = scope.find(side)) {
            arguments.bind(side, *length);
        }
    }
    std::string known;
    for (const auto& [name, fallback] : part.definition->attributes) {
        // These two describe the part itself and are no parameters.
        if (name == "name" || name == "heavy") {
            continue;
        }
        const std::string* given = element.find(name);
        // A given value is read with the user's names alone. With w="{w}" h="{w}" in the
        // definition, a use that says w="20" gets an h of 20 too, since w is bound before h is
        // read.
        const Value value = given ? interpolate(*given, scope) : interpolate(fallback, defaults);
        arguments.bind(name, value);
        defaults.bind(name, value);
        known += name + " ";
    }

    Node group{"g", {}, {}, {}, element.where};
    element.allowOnly(fmt::format("{}for if {}", known, PLACEMENT));
    for (const auto& [name, value] : element.attributes) {
        // A placement name that the part declares as a parameter goes to the part and not onto the
        // group, so it is not applied twice.
        if (!isControl(name) && !isAmong(name, known)) {
            group.attributes.emplace_back(name, interpolate(value, scope).text());
        }
    }

    std::vector<Node> slot;
    // Expanded in the user's scope, so it cannot see the part's parameters. This happens before
    // expandBody pushes, so a slot written in here still means the part around this use.
    expandChildren(element, scope, slot);
    // Without placement attributes no group is made, and the body lands directly in the output.
    std::vector<Node>& target = group.attributes.empty() ? out : group.children;
    try {
        // Later unfolding starts with an empty slot, so a use with content has to be expanded at
        // once.
        if (part.heavy && slot.empty()) {
            target.push_back(standIn(part, arguments, element.where));
        } else {
            expandBody(part, arguments, std::move(slot), target);
        }
    } catch (const SourceError& fault) {
        // Each enclosing use adds its own place to the fault, so a mistake deep in a part can be
        // followed back to where it was used.
        throw SourceError(fault, element.where, fmt::format("in this use of <{}>", element.name));
    }
    if (!group.attributes.empty()) {
        out.push_back(std::move(group));
    }
}

void Expander::expandBody(const Part& part, const Scope& arguments, std::vector<Node> slot, std::vector<Node>& out) {
    // The top of the stack is what a slot in this body reads. A part used within the body pushes
    // its own content and takes it off again, which brings this one back.
    _slots.push_back(std::move(slot));
    expandChildren(*part.definition, arguments, out);
    _slots.pop_back();
}

Node Expander::standIn(const Part& part, const Scope& arguments, const Location& where) const {
    // May run long after this call, so it holds its own copy of the arguments. The part is held by
    // reference and must live as long as the node can be unfolded.
    const auto unfold = [definitions = _definitions, &part, arguments] {
        std::vector<Node> elements;
        Expander(definitions).expandBody(part, arguments, {}, elements);
        return elements;
    };
    // Named by what it unfolds to, so that a change elsewhere in the kit does not have it drawn again.
    const Hash key = hashOf(fmt::format("expansion {} {} {} {}", EXPANDER_VERSION, _definitions->kitHash,
                                        part.definition->get("name"), arguments.fingerprint()));
    // On a miss the part is unfolded once, only to take its fingerprint, and the elements are
    // dropped; a hit skips even that. The key therefore has to cover everything that the expansion
    // depends on.
    const Hash result = _definitions->cache.get(key, [&] { return hashOf(Node{"g", {}, unfold()}.fingerprint()); });
    // The hash sits where other nodes have their text, so uses that unfold to the same elements
    // carry the same content.
    return {"g", {}, {}, result, where, std::make_shared<std::function<std::vector<Node>()>>(unfold)};
}

}

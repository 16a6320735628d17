#pragma once

#include "pack/draw/Color.h"
#include "pack/draw/Illustrations.h"
#include "pack/draw/Typesetter.h"
#include "pack/source/Node.h"

#include <functional>

namespace quarrow::pack {

/// Writes a drawing as plain SVG, spelling out labels, illustrations, gradients and effects.
class SvgWriter {
public:
    SvgWriter(const Illustrations& illustrations, const Typesetter& typesetter)
        : _illustrations(illustrations), _typesetter(typesetter) {}

    std::string write(const std::vector<Node>& elements);

private:
    void writeElement(const Node& element);
    void writeShape(const Node& element);
    void writeArt(const Node& element);
    void writeLabel(const Node& element);

    /// Opens a group for each of the element's placement, filters and clip, and gives their number.
    int openGroups(const Node& element);
    void pushRecolourings(const Node& element);
    std::string recoloured(std::string_view markup) const;
    std::string paint(const std::string& value);
    std::string gradient(std::string_view direction, std::string_view stops);
    /// Adds a definition, once, and gives the reference to it.
    std::string define(std::string_view tag, std::string_view attributes, std::string_view body);

    const Illustrations& _illustrations;
    const Typesetter& _typesetter;
    std::string _out;
    std::string _definitions;
    std::map<std::string, std::size_t> _definitionIds;
    /// The tints and greys of the enclosing elements, outermost first.
    std::vector<std::function<Color(const Color&)>> _recolourings;
};

}
